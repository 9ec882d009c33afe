/*
 * Mirrors an inventory's signals onto the cards of a view. Init binds the pair, rebuilds the cards
 * and replays the present entries through OnItemAdded, the same path later additions take.
 * IsUseEmpty decides on each call between a fixed grid, whose cards are filled and emptied in
 * place, and a list that grows and shrinks.
 */
#include "Game/Meta/Inventory/UI/InventoryItemPresenter.h"

namespace Game::Meta {

namespace {
using ItemAction = Engine::Action<InventoryItemPtr>;
using CountAction = Inventory::ItemCountChangeAction;
using SizeAction = Engine::Action<int>;
} // namespace

InventoryItemPresenter::~InventoryItemPresenter() { Dispose(); }

void InventoryItemPresenter::Init(const InventoryPtr& inventory, const std::shared_ptr<InventoryView>& view) {
    // Dispose reaches the old inventory through _inventory, so it must run before the pointer is
    // replaced.
    if (_init) Dispose();
    _inventory = inventory;
    _inventoryView = view;
    _init = true;
    Enable();
    _inventoryView->RemoveAllViews();
    InitEmptyViews();
    // A copy: a handler may change the list.
    const std::vector<InventoryItemPtr> items = _inventory->Items();
    for (const auto& item : items) OnItemAdded(item);
}

// Init calls this itself. Called alone after Dispose, it resumes listening but does not replay
// what changed meanwhile.
void InventoryItemPresenter::Enable() {
    if (!_inventory) return;
    _inventory->OnItemAdded.Subscribe(ItemAction::Bind<&InventoryItemPresenter::OnItemAdded>(this));
    _inventory->OnItemRemoved.Subscribe(ItemAction::Bind<&InventoryItemPresenter::OnItemRemoved>(this));
    _inventory->OnItemCountChanged.Subscribe(CountAction::Bind<&InventoryItemPresenter::OnItemCountChanged>(this));
    _inventory->MaxCount()->Subscribe(SizeAction::Bind<&InventoryItemPresenter::OnSizeChanged>(this));
}

void InventoryItemPresenter::Dispose() {
    if (!_inventory) return;
    _inventory->OnItemAdded.Unsubscribe(ItemAction::Bind<&InventoryItemPresenter::OnItemAdded>(this));
    _inventory->OnItemRemoved.Unsubscribe(ItemAction::Bind<&InventoryItemPresenter::OnItemRemoved>(this));
    _inventory->OnItemCountChanged.Unsubscribe(CountAction::Bind<&InventoryItemPresenter::OnItemCountChanged>(this));
    _inventory->MaxCount()->Unsubscribe(SizeAction::Bind<&InventoryItemPresenter::OnSizeChanged>(this));
}

void InventoryItemPresenter::Dispose(const Engine::Object&) { Dispose(); }

// An unlimited inventory has no slot count to draw, so it uses the growing list even in fill-empty
// mode.
bool InventoryItemPresenter::IsUseEmpty() const {
    return _isFillEmpty && _inventory && _inventory->MaxCount()->Value() != Inventory::NO_LIMIT;
}

void InventoryItemPresenter::InitEmptyViews() {
    // With MaxCount 20 and 3 entries, Init gets 20 free cards here, then the replay fills the
    // first 3 and leaves 17 free.
    if (IsUseEmpty()) _inventoryView->FillEmpty(_inventory->MaxCount()->Value());
}

void InventoryItemPresenter::OnItemAdded(InventoryItemPtr item) {
    if (_isIgnored && item->Type() == _ignoredType) return;
    if (IsUseEmpty()) {
        // A grid without a free slot (MaxCount lowered below the entries) still shows the item.
        if (auto card = _inventoryView->FindFirstEmptyView()) {
            _inventoryView->SetView(card, item);
            return;
        }
    }
    _inventoryView->AddView(item);
}

void InventoryItemPresenter::OnItemRemoved(InventoryItemPtr item) {
    InventoryView::CardPtr card;
    // An entry of the ignored type never got a card, so finding none is normal here.
    if (!_inventoryView->TryGetView(item, card)) return;
    if (IsUseEmpty())
        _inventoryView->SetViewEmpty(card);
    else
        _inventoryView->RemoveView(card);
}

void InventoryItemPresenter::OnItemCountChanged(InventoryItemPtr item, int, int newCount) {
    InventoryView::CardPtr card;
    if (_inventoryView->TryGetView(item, card)) card->SetItemCount(newCount);
}

// Raising MaxCount from 20 to 24 appends four free slots and leaves the cards before them alone.
void InventoryItemPresenter::OnSizeChanged(int) { InitEmptyViews(); }

} // namespace Game::Meta
