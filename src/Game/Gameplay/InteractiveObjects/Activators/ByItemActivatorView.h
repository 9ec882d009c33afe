#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ItemToActivateData.h"
#include "Modules/BaseUI/BaseUIView.h"

// The item an activator asks for: its icon on its rarity's frame, and "have/need" coloured by
// whether the player has enough.
class ByItemActivatorView : public Modules::BaseUI::BaseUIView {
public:
    void Init(const ItemToActivateData& data);
    void UpdateView(const ItemToActivateData& data);

    void SetWidgets(const std::shared_ptr<Engine::UI::Image>& icon, const std::shared_ptr<Engine::UI::Image>& rarity,
                    const std::shared_ptr<Engine::UI::Text>& count) {
        _itemIcon_Image = icon;
        _itemRarity_Image = rarity;
        _count_Text = count;
    }
    void SetItemRarities(std::vector<std::shared_ptr<Engine::Sprite>> sprites) { _itemRarities = std::move(sprites); }

    static void Register(Engine::TypeBuilder<ByItemActivatorView> type);

private:
    std::weak_ptr<Engine::UI::Image> _itemIcon_Image;
    std::weak_ptr<Engine::UI::Image> _itemRarity_Image;
    std::weak_ptr<Engine::UI::Text> _count_Text;
    // Indexed by the item's rarity.
    std::vector<std::shared_ptr<Engine::Sprite>> _itemRarities;
};
