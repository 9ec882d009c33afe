#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Text.h"
#include "Game/Meta/Camp/UI/ItemCard.h"
#include "Game/Meta/Inventory/Items/InventoryItem.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace Game::Meta {

// A list of item cards taken from the pool: one card per item, or a fixed grid of slots where
// free slots are empty cards.
class InventoryView : public Modules::BaseUI::FadeScaleUIView {
public:
    using CardPtr = std::shared_ptr<ItemCard>;

    Engine::Signal<CardPtr> OnItemViewClicked;
    // Only AddView raises it: filling a free slot adds no card.
    Engine::Signal<CardPtr> OnItemViewAdded;

    ~InventoryView() override;

    const std::vector<CardPtr>& ItemCards() const noexcept { return _itemCards; }
    std::string TitleText() const;
    void SetTitleText(const std::string& text);

    CardPtr AddView(const InventoryItemPtr& item);
    void AddViews(const std::vector<InventoryItemPtr>& items);
    void SetView(const CardPtr& card, const InventoryItemPtr& item);
    // The card becomes a free slot and forgets its item, so a selected free slot can never act
    // on an entry that has gone.
    void SetViewEmpty(const CardPtr& card);
    bool TryGetView(const InventoryItemPtr& item, CardPtr& card) const;
    void RemoveView(const CardPtr& card);
    void RemoveAllViews();
    // Exactly `count` cards: new ones are free slots, cards past `count` go back to the pool.
    void FillEmpty(int count);
    // The first free slot, or none with the error "View is not found".
    CardPtr FindFirstEmptyView() const;
    void OnViewClicked(CardPtr card);

    struct Parts {
        std::shared_ptr<Engine::Transform> Container;
        std::shared_ptr<Engine::ObjectTemplate> ItemCardTemplate;
        std::shared_ptr<Engine::UI::Text> TitleText;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<InventoryView> type);

private:
    CardPtr SpawnCard();
    ItemCard::ViewClickHandler ClickHandler();

    std::weak_ptr<Engine::Transform> _container;
    std::vector<CardPtr> _itemCards;
    std::shared_ptr<Engine::ObjectTemplate> _itemCardTemplate;
    std::weak_ptr<Engine::UI::Text> _titleText;
};

} // namespace Game::Meta
