/*
 * A passive card: the kit presenter spawns it from a pool and pushes texts, sprites and colour
 * into it.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// One item of a kit in the detail view.
class KitShopItemCard : public Modules::BaseUI::BaseUIView {
public:
    void SetNameText(const std::string& text);
    // Takes finished text such as "x5"; the caller does the formatting.
    void SetAmountText(const std::string& text);
    // The rarity parts are set separately, because the rarity configuration may have a sprite but
    // no colour, or the reverse.
    void SetRaritySprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetSeparatingLineColor(Engine::Color color);

    static void Register(Engine::TypeBuilder<KitShopItemCard> type);

private:
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Text> _amountText;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Image> _rareImage;
    std::weak_ptr<Engine::UI::Image> _separatingLineImage;
};

} // namespace Game::Meta
