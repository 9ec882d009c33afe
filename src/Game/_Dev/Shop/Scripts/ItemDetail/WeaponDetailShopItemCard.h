/*
 * Declares a card that shows a name, an icon, rarity artwork and a list of stat rows for one gun
 * detail. Its owner sets the fixed parts once per detail and calls AddStat for each row; Clear
 * empties the rows before the card is used for another detail.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/StatUIView.h"

namespace Game::Meta {

// One gun detail of a weapon good in the detail view, with a pooled row per stat.
class WeaponDetailShopItemCard : public Modules::BaseUI::BaseUIView {
public:
    void SetName(const std::string& text);
    void SetIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetRaritySprite(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetSeparatingLineColor(Engine::Color color);
    // The value comes as ready text, so units and rounding are settled by the caller.
    void AddStat(const std::string& name, const std::string& valueText);
    // Gives every row back to the pool.
    void Clear();

    // Refers to the live list, not a copy; adding or clearing rows can invalidate iterators taken
    // from it.
    const std::vector<std::shared_ptr<Modules::BaseUI::StatUIView>>& StatViews() const noexcept { return _statViews; }

    static void Register(Engine::TypeBuilder<WeaponDetailShopItemCard> type);

private:
    std::weak_ptr<Engine::UI::Text> _nameText;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Engine::UI::Image> _rarityImage;
    std::weak_ptr<Engine::UI::Image> _separatingLineImage;
    // Held strongly, unlike the widgets above, so the template stays alive as long as the card
    // does.
    std::shared_ptr<Engine::ObjectTemplate> _statUIViewTemplate;
    std::weak_ptr<Engine::Transform> _container;
    std::vector<std::shared_ptr<Modules::BaseUI::StatUIView>> _statViews;
};

} // namespace Game::Meta
