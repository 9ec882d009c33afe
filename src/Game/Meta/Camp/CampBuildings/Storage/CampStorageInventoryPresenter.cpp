/*
 * Keeps a list view in step with an inventory by handling its added, removed and count-changed
 * signals. Construct supplies both, OnEnable attaches the handlers, and OnDisable or the
 * destructor takes them off. Each handler first checks that the view is still there and does
 * nothing without it. Binding itself adds no cards; they come from the added signal.
 */
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventoryPresenter.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;

namespace {
using ItemAction = Engine::Action<InventoryItemPtr>;
} // namespace

CampStorageInventoryPresenter::~CampStorageInventoryPresenter() { Unbind(); }

void CampStorageInventoryPresenter::Construct(const InventoryPtr& inventory, const std::shared_ptr<InventoryView>& inventoryView) {
    // Read before Unbind, which clears _bound; handlers attached to the old inventory are then
    // moved to the new one.
    const bool bound = _bound != nullptr;
    Unbind();
    _inventory = inventory;
    _inventoryView = inventoryView;
    if (bound) Bind();
}

void CampStorageInventoryPresenter::OnEnable() { Bind(); }
void CampStorageInventoryPresenter::OnDisable() { Unbind(); }

void CampStorageInventoryPresenter::Bind() {
    // Dropping earlier handlers first keeps one item from getting two cards after a repeated
    // OnEnable.
    Unbind();
    if (!_inventory) return;
    _inventory->OnItemAdded.Subscribe(ItemAction::Bind<&CampStorageInventoryPresenter::OnItemAdded>(this));
    _inventory->OnItemRemoved.Subscribe(ItemAction::Bind<&CampStorageInventoryPresenter::OnItemRemoved>(this));
    _inventory->OnItemCountChanged.Subscribe(Inventory::ItemCountChangeAction::Bind<&CampStorageInventoryPresenter::OnItemCountChanged>(this));
    _bound = _inventory;
}

void CampStorageInventoryPresenter::Unbind() {
    // Unsubscribes from the inventory actually subscribed to, which the shared pointer has kept
    // alive until here.
    if (!_bound) return;
    _bound->OnItemAdded.Unsubscribe(ItemAction::Bind<&CampStorageInventoryPresenter::OnItemAdded>(this));
    _bound->OnItemRemoved.Unsubscribe(ItemAction::Bind<&CampStorageInventoryPresenter::OnItemRemoved>(this));
    _bound->OnItemCountChanged.Unsubscribe(Inventory::ItemCountChangeAction::Bind<&CampStorageInventoryPresenter::OnItemCountChanged>(this));
    _bound = nullptr;
}

void CampStorageInventoryPresenter::OnItemAdded(InventoryItemPtr item) {
    if (auto view = AliveOrNull(_inventoryView)) view->AddView(item);
}

void CampStorageInventoryPresenter::OnItemRemoved(InventoryItemPtr item) {
    auto view = AliveOrNull(_inventoryView);
    InventoryView::CardPtr card;
    if (view && view->TryGetView(item, card)) view->RemoveView(card);
}

void CampStorageInventoryPresenter::OnItemCountChanged(InventoryItemPtr item, int, int newCount) {
    auto view = AliveOrNull(_inventoryView);
    InventoryView::CardPtr card;
    // The new total replaces the text, so the old count is not needed; an entry without a card is
    // skipped.
    if (view && view->TryGetView(item, card))
        card->SetCountText(Engine::Localization::Instance().Format("UI.Items_Count_Format", newCount));
}

void CampStorageInventoryPresenter::Register(Engine::TypeBuilder<CampStorageInventoryPresenter> type) {
    type.Field("inventoryView", &CampStorageInventoryPresenter::_inventoryView);
}

static const Engine::TypeRegistration<CampStorageInventoryPresenter> s_type{"Game::Meta::CampStorageInventoryPresenter"};

} // namespace Game::Meta
