#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/_Dev/Shop/Scripts/ShopItemCategory.h"
#include "Game/_Dev/Shop/Scripts/Views/ShopIconType.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Shop {

// A good's icon in one of three frames (hero, weapon, item), picked by the good's category.
class ShopItemIconView : public Modules::BaseUI::BaseUIView {
public:
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    // Characters, and any number outside Weapons..Currency, give the hero frame; Weapons and
    // Detail the weapon frame; Materials, Sets and Currency the item frame.
    void SetIconState(ShopItemCategory category);
    void SetIconState(ShopIconType type);
    static ShopIconType IconTypeOf(ShopItemCategory category);

    void SetImages(const std::shared_ptr<Engine::UI::Image>& hero, const std::shared_ptr<Engine::UI::Image>& weapon,
                   const std::shared_ptr<Engine::UI::Image>& item) {
        _heroIcon = hero;
        _weaponIcon = weapon;
        _itemIcon = item;
    }

    static void Register(Engine::TypeBuilder<ShopItemIconView> type);

private:
    std::weak_ptr<Engine::UI::Image> _heroIcon;
    std::weak_ptr<Engine::UI::Image> _weaponIcon;
    std::weak_ptr<Engine::UI::Image> _itemIcon;
};

} // namespace Game::Shop
