#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace Game::Meta {

// Name, rarity (in its colour) and effect and info texts of one item.
class InventoryItemDescriptionView : public Modules::BaseUI::FadeScaleUIView {
public:
    void SetItem(const InventoryItemPtr& item);

    struct Parts {
        std::shared_ptr<Engine::UI::Text> Name, Rarity, Description;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<InventoryItemDescriptionView> type);

private:
    std::weak_ptr<Engine::UI::Text> _name;
    std::weak_ptr<Engine::UI::Text> _rarity;
    std::weak_ptr<Engine::UI::Text> _description;
};

} // namespace Game::Meta
