/*
 * Shows items as cards spawned from a pool under one container. _itemCards holds the cards in use
 * in display order, free slots included; SetView and SetViewEmpty change what a card shows, while
 * AddView, RemoveView and FillEmpty change the list itself. Each filled card gets a click handler
 * bound to this view, which passes the click on as OnItemViewClicked.
 */
#include "Game/Meta/Inventory/UI/InventoryView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Pool/Pool.h"
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

InventoryView::~InventoryView() {
    // Cards outlive the view in the pool: none may call back into it.
    for (const auto& card : _itemCards) card->SetItem(nullptr, {});
}

ItemCard::ViewClickHandler InventoryView::ClickHandler() { return ItemCard::ViewClickHandler::Bind<&InventoryView::OnViewClicked>(this); }

std::string InventoryView::TitleText() const {
    auto text = AliveOrNull(_titleText);
    return text ? text->GetText() : std::string();
}

void InventoryView::SetTitleText(const std::string& text) { Wired(_titleText, "TitleText")->SetText(text); }

InventoryView::CardPtr InventoryView::SpawnCard() {
    return Engine::Pool::Spawn<ItemCard>(Wired(_itemCardTemplate, "itemCardTemplate"), Engine::Vector3::Zero(),
                                         Engine::Quaternion::Identity(), Wired(_container, "Container"));
}

InventoryView::CardPtr InventoryView::AddView(const InventoryItemPtr& item) {
    auto card = SpawnCard();
    if (!card) return nullptr;
    SetView(card, item);
    _itemCards.push_back(card);
    // Raised last, so a handler that walks ItemCards finds the new card there with its item
    // already set.
    OnItemViewAdded.Invoke(card);
    return card;
}

void InventoryView::AddViews(const std::vector<InventoryItemPtr>& items) {
    for (const auto& item : items) AddView(item);
}

void InventoryView::SetView(const CardPtr& card, const InventoryItemPtr& item) {
    card->SetItem(item, ClickHandler());
    card->SetHasItemView(true);
    int count = 1;
    // An item without a count is shown as one unit; the reset keeps out anything a failed lookup
    // may have written.
    if (!InventoryUseCases::TryGetItemCount(*item, count)) count = 1;
    card->SetItemCount(count);
    card->Show();
}

void InventoryView::SetViewEmpty(const CardPtr& card) {
    // Forgetting the item also unbinds the card's click from this view.
    card->SetItem(nullptr, {});
    card->SetHasItemView(false);
    card->SetItemCount(0);
}

// Matches the object, not its Id, so two stacks of the same Id keep their own cards. A null item
// matches nothing, although free slots hold a null item themselves.
bool InventoryView::TryGetView(const InventoryItemPtr& item, CardPtr& card) const {
    for (const auto& view : _itemCards)
        if (item && view->Item() == item) {
            card = view;
            return true;
        }
    card = nullptr;
    return false;
}

void InventoryView::RemoveView(const CardPtr& card) {
    card->Unselect();
    card->SetItem(nullptr, {});
    std::erase(_itemCards, card);
    Engine::Pool::Despawn(card);
}

void InventoryView::RemoveAllViews() {
    while (!_itemCards.empty()) RemoveView(_itemCards.back());
}

void InventoryView::FillEmpty(int count) {
    // Zero or a negative count means no slots at all.
    if (count <= 0) {
        RemoveAllViews();
        return;
    }
    while (static_cast<int>(_itemCards.size()) > count) RemoveView(_itemCards.back());
    // Cards already showing items count towards the total: 3 item cards and a count of 20 give 17
    // new free slots after them.
    while (static_cast<int>(_itemCards.size()) < count) {
        auto card = SpawnCard();
        // Without this exit a failing spawn would leave the size unchanged and the loop would
        // never end.
        if (!card) return;
        _itemCards.push_back(card);
        SetViewEmpty(card);
    }
}

InventoryView::CardPtr InventoryView::FindFirstEmptyView() const {
    for (const auto& card : _itemCards)
        if (!card->IsFill()) return card;
    // A full grid is reported but does not stop the caller: InventoryItemPresenter adds an extra
    // card when it gets none.
    Game::P::LogError("View is not found", this);
    return nullptr;
}

void InventoryView::OnViewClicked(CardPtr card) { OnItemViewClicked.Invoke(std::move(card)); }

void InventoryView::Wire(const Parts& parts) {
    _container = parts.Container;
    _itemCardTemplate = parts.ItemCardTemplate;
    _titleText = parts.TitleText;
}

void InventoryView::Register(Engine::TypeBuilder<InventoryView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>()
        .Field("Container", &InventoryView::_container)
        .Field("itemCardTemplate", &InventoryView::_itemCardTemplate)
        .Field("TitleText", &InventoryView::_titleText);
}

static const Engine::TypeRegistration<InventoryView> s_type{"Game::Meta::InventoryView"};

} // namespace Game::Meta
