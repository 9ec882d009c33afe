/*
 * Runs the map's packing panel, where items move between the camp storage and the player
 * inventory. The panel presenter finds both inventories through the camp and game contexts, passes
 * them to the two sides as source and target, and starts and finishes the sides with itself. The
 * storage side lists one item category as pooled cards; its take buttons only ask for a transfer,
 * and the storage's signals then relist the cards or refresh a count. Construct belongs before
 * OnStartGame, which subscribes to the storage, and OnFinishGame undoes the subscriptions.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Pool/Pool.h"
#include "Game/App/AppUseCases.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"
#include "Game/Meta/WorldMap/WorldMapLocationViewPresenter.h"
#include "Game/Meta/WorldMap/WorldMapTransferViewPresenter.h"
#include "Game/Meta/WorldMap/WorldMapViewPresenter.h"
#include "Game/Utils/P.h"
#include "Game/Meta/WorldMap/WorldMapUseCases.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

namespace {

using ItemCountAction = Engine::Action<InventoryItemPtr, int, int>;

std::string Localize(std::string_view key) { return Engine::Localization::Instance().GetText(key); }

// Null when there is no game context, so callers test the result before using the tracker.
std::shared_ptr<QuestTrackerView> Tracker() {
    auto context = Core::Player::GameContext::Instance();
    return context ? GameContextAPI::GetQuestTrackerView(*context) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- storage side

WorldMapCampStorageViewPresenter::~WorldMapCampStorageViewPresenter() { OnFinishGame(); }

// Sets source and target without listing or subscribing. Call it before OnStartGame: if the
// storage were swapped while started, OnFinishGame would unsubscribe from the new one and leave
// the handlers on the old.
void WorldMapCampStorageViewPresenter::Construct(InventoryPtr storage, InventoryPtr targetInventory) {
    _inventory = std::move(storage);
    _targetTransferInventory = std::move(targetInventory);
}

// Unbinding first lets a second start rebind cleanly instead of adding the same handlers again.
void WorldMapCampStorageViewPresenter::OnStartGame() {
    OnFinishGame();
    _isStarted = true;
    if (auto tabs = AliveOrNull(_itemTabsView))
        tabs->OnItemTypeSelected.Subscribe(Engine::Action<InventoryItemType>::Bind<&WorldMapCampStorageViewPresenter::OnItemTypeSelected>(this));
    if (auto take = AliveOrNull(_takeOneButton))
        take->OnClicked.Subscribe(Engine::Action<>::Bind<&WorldMapCampStorageViewPresenter::OnTakeButtonClicked>(this));
    if (auto takeAll = AliveOrNull(_takeAllButton))
        takeAll->OnClicked.Subscribe(Engine::Action<>::Bind<&WorldMapCampStorageViewPresenter::OnTakeAllButtonClicked>(this));
    if (_inventory) {
        _inventory->OnCountChanged.Subscribe(Engine::Action<int>::Bind<&WorldMapCampStorageViewPresenter::OnCountChanged>(this));
        _inventory->OnItemCountChanged.Subscribe(ItemCountAction::Bind<&WorldMapCampStorageViewPresenter::OnItemCountChanged>(this));
    }
    // A start opens on Consumables whatever was shown before, while OpenInventory keeps the last
    // selected category.
    ShowItems(InventoryItemType::Consumables);
}

// Reached from the destructor, from OnStartGame and from the panel's finish, so the flag turns
// repeated calls into no-ops. The handlers are bound to this object and must be gone before it is.
// Each Unsubscribe builds the same Action as OnStartGame did; a handler added there needs its
// match here.
void WorldMapCampStorageViewPresenter::OnFinishGame() {
    if (!_isStarted) return;
    _isStarted = false;
    if (auto tabs = AliveOrNull(_itemTabsView))
        tabs->OnItemTypeSelected.Unsubscribe(Engine::Action<InventoryItemType>::Bind<&WorldMapCampStorageViewPresenter::OnItemTypeSelected>(this));
    if (auto take = AliveOrNull(_takeOneButton))
        take->OnClicked.Unsubscribe(Engine::Action<>::Bind<&WorldMapCampStorageViewPresenter::OnTakeButtonClicked>(this));
    if (auto takeAll = AliveOrNull(_takeAllButton))
        takeAll->OnClicked.Unsubscribe(Engine::Action<>::Bind<&WorldMapCampStorageViewPresenter::OnTakeAllButtonClicked>(this));
    if (_inventory) {
        _inventory->OnCountChanged.Unsubscribe(Engine::Action<int>::Bind<&WorldMapCampStorageViewPresenter::OnCountChanged>(this));
        _inventory->OnItemCountChanged.Unsubscribe(ItemCountAction::Bind<&WorldMapCampStorageViewPresenter::OnItemCountChanged>(this));
    }
}

void WorldMapCampStorageViewPresenter::OpenInventory() { ShowItems(_selectedItemType); }

// Cards are unselected before they go back to the pool, so that one spawned again does not carry
// the old selection. The selected card is dropped too, or the take button could act on a card
// already despawned.
void WorldMapCampStorageViewPresenter::RemoveAllCards() {
    for (const auto& card : _cards) {
        card->Unselect();
        Engine::Pool::Despawn(card);
    }
    _cards.clear();
    _selectedItemCard = nullptr;
}

// Tab clicks, opening the panel and count changes of the storage all end here. Each call rebuilds
// the cards and selects the first, so a player who had the third card selected is back on the
// first after a relist. Without a storage there are no cards and the empty message appears.
void WorldMapCampStorageViewPresenter::ShowItems(InventoryItemType type) {
    RemoveAllCards();
    _selectedItemType = type;
    if (_inventory) AddViews(_inventory->GetItems(type));
    TrySelectFirstItem();
}

void WorldMapCampStorageViewPresenter::AddViews(const std::vector<InventoryItemPtr>& items) {
    for (const auto& item : items) AddView(item);
}

void WorldMapCampStorageViewPresenter::AddView(const InventoryItemPtr& item) {
    auto card = Engine::Pool::Spawn<ItemCard>(Wired(_itemCardTemplate, "itemCardTemplate"), Engine::Vector3::Zero(),
                                              Engine::Quaternion::Identity(), Wired(_itemCardContainer, "itemCardContainer"));
    // When no card could be spawned, this item is left out and the remaining ones are still
    // listed.
    if (!card) return;
    SetView(*card, item);
    card->Show();
    _cards.push_back(card);
}

void WorldMapCampStorageViewPresenter::SetView(ItemCard& card, const InventoryItemPtr& item) {
    card.SetItem(item, ItemCard::ViewClickHandler::Bind<&WorldMapCampStorageViewPresenter::OnItemCardClicked>(this));
    card.SetCountText(CountText(*item));
}

// Gives an empty text when TryGetItemCount reports no count for the item.
std::string WorldMapCampStorageViewPresenter::CountText(const InventoryItem& item) {
    int count = 0;
    return InventoryUseCases::TryGetItemCount(item, count) ? Engine::Localization::Instance().Format("UI.Items_Count_Format", count) : std::string();
}

// Selects through the click handler, so the first card ends up in the same state as a clicked one.
// HasItems alone is not enough: a storage can hold items while the selected category yields no
// cards. In that case the message names the category and both take buttons are hidden, take-all
// included.
void WorldMapCampStorageViewPresenter::TrySelectFirstItem() {
    auto empty = AliveOrNull(_noItemTypeText);
    if (_inventory && _inventory->HasItems() && !_cards.empty()) {
        if (empty) empty->GameObject()->SetActive(false);
        OnItemCardClicked(_cards.front());
        return;
    }
    if (empty) {
        empty->GameObject()->SetActive(true);
        empty->SetText(Engine::Localization::Instance().Format("UI.NoItemWithType_Format",
                                                               Localize(UIUseCases::GetItemTypeLocalizationKey(_selectedItemType))));
    }
    WorldMapUseCases::SetShown(_takeOneButton, false);
    WorldMapUseCases::SetShown(_takeAllButton, false);
}

void WorldMapCampStorageViewPresenter::OnItemTypeSelected(InventoryItemType type) { ShowItems(type); }

// The old card is unselected before the new one is selected, which keeps one selection at a time;
// clicking the selected card again leaves it selected. A card without an item is logged with an
// empty id, and the take button then does nothing.
void WorldMapCampStorageViewPresenter::OnItemCardClicked(std::shared_ptr<ItemCard> card) {
    if (!card) return;
    if (_selectedItemCard) _selectedItemCard->Unselect();
    _selectedItemCard = card;
    card->Select();
    P::Log("Select loot object inventory ItemCard: " + (card->Item() ? card->Item()->Id() : std::string()));
    WorldMapUseCases::SetShown(_takeOneButton, true);
    WorldMapUseCases::SetShown(_takeAllButton, true);
}

void WorldMapCampStorageViewPresenter::OnTakeButtonClicked() {
    // The target is null when the panel's Construct found no game context or no player inventory.
    if (!_selectedItemCard || !_selectedItemCard->Item() || !_targetTransferInventory) return;
    // The storage's events bring the list up to date.
    InventoryUseCases::TransferItem(_selectedItemCard->Item(), _targetTransferInventory);
}

void WorldMapCampStorageViewPresenter::OnTakeAllButtonClicked() {
    if (!_inventory || !_targetTransferInventory) return;
    // The call gets the whole storage and no item type, so the category on show is not passed as a
    // limit.
    InventoryUseCases::TransferAllItems(_inventory, _targetTransferInventory);
}

// Entries come and go from both sides of the panel: the shown category is listed again.
void WorldMapCampStorageViewPresenter::OnCountChanged(int) { ShowItems(_selectedItemType); }

// Rewrites only the label of the matching card, so selection and order survive, unlike the relist
// in OnCountChanged. Items are matched by pointer, and the two numbers are ignored because
// CountText asks for the count itself. An item that is not on show matches no card.
void WorldMapCampStorageViewPresenter::OnItemCountChanged(InventoryItemPtr item, int, int) {
    for (const auto& card : _cards)
        if (item && card->Item() == item) card->SetCountText(CountText(*item));
}

void WorldMapCampStorageViewPresenter::Wire(const Parts& parts) {
    _itemTabsView = parts.Tabs;
    _itemCardContainer = parts.ItemCardContainer;
    _itemCardTemplate = parts.ItemCardTemplate;
    _noItemTypeText = parts.NoItemTypeText;
    _takeOneButton = parts.TakeOneButton;
    _takeAllButton = parts.TakeAllButton;
}

// ---------------------------------------------------------------- panel

WorldMapTransferViewPresenter::~WorldMapTransferViewPresenter() { OnFinishGame(); }

// A missing context leaves its inventory null. The player side is set up only when it has a view
// and an inventory, with the storage as its target. The storage side is set up in every case with
// the player inventory as target, so it can take into it even on a map without the player's panel.
void WorldMapTransferViewPresenter::Construct(const std::shared_ptr<WorldMapLocationViewPresenter>& locationPresenter,
                                              const std::shared_ptr<WorldMapViewPresenter>& mapPresenter) {
    _worldMapLocationViewPresenter = locationPresenter;
    _worldMapViewPresenter = mapPresenter;
    auto camp = CampContext::Instance();
    auto context = Core::Player::GameContext::Instance();
    auto storage = camp ? CampContextAPI::GetStorage(*camp) : nullptr;
    auto playerInventory = context ? GameContextAPI::GetInventory(*context) : nullptr;
    if (HasPlayerPanel() && playerInventory) {
        _playerInventoryViewPresenter->Construct(playerInventory, _playerInventoryName);
        _playerInventoryViewPresenter->ConstructTargetInventory(storage);
    }
    _storageInventoryViewPresenter->Construct(storage, playerInventory);
}

// The panel starts hidden, and the open button brings it up.
void WorldMapTransferViewPresenter::OnStartGame() {
    OnFinishGame();
    WorldMapUseCases::SetShown(_worldMapTransferView, false);
    if (auto open = AliveOrNull(_openTransferButton))
        open->OnClicked.Subscribe(Engine::Action<>::Bind<&WorldMapTransferViewPresenter::OnOpenTransferButtonClicked>(this));
    if (auto close = AliveOrNull(_closeTransferButton))
        close->OnClicked.Subscribe(Engine::Action<>::Bind<&WorldMapTransferViewPresenter::OnCloseTransferButtonClicked>(this));
    // Set before the two sides start, so that OnFinishGame will finish them even if a start did
    // not run to its end.
    _isBound = true;
    if (HasPlayerPanel())
        ::App::AppUseCases::SafeExecute([this] { _playerInventoryViewPresenter->OnStartGame(); }, "_playerInventoryViewPresenter");
    ::App::AppUseCases::SafeExecute([this] { _storageInventoryViewPresenter->OnStartGame(); }, "_storageInventoryViewPresenter");
}

void WorldMapTransferViewPresenter::OnFinishGame() {
    if (!_isBound) return;
    _isBound = false;
    if (auto open = AliveOrNull(_openTransferButton))
        open->OnClicked.Unsubscribe(Engine::Action<>::Bind<&WorldMapTransferViewPresenter::OnOpenTransferButtonClicked>(this));
    if (auto close = AliveOrNull(_closeTransferButton))
        close->OnClicked.Unsubscribe(Engine::Action<>::Bind<&WorldMapTransferViewPresenter::OnCloseTransferButtonClicked>(this));
    // Both sides are finished without asking HasPlayerPanel, so a player side that was started is
    // still finished if its view has gone since.
    _playerInventoryViewPresenter->OnFinishGame();
    _storageInventoryViewPresenter->OnFinishGame();
}

// Swaps the map's usual views for the panel. The location view's state has to be read before
// HideView, because closing relies on it: opened over a visible location, the flag is true and
// closing shows it again; opened without one, it is false and the view stays hidden.
void WorldMapTransferViewPresenter::OnOpenTransferButtonClicked() {
    if (auto tracker = Tracker()) tracker->Hide();
    auto location = _worldMapLocationViewPresenter.lock();
    _isWasShowLocationView = location && location->IsShow();
    if (location) location->HideView();
    WorldMapUseCases::SetShown(_worldMapSquadView, false);
    WorldMapUseCases::SetShown(_worldMapTransferView, true);
    WorldMapUseCases::SetShown(_openTransferButton, false);
    if (auto map = _worldMapViewPresenter.lock()) map->HideCloseButton();
    _storageInventoryViewPresenter->OpenInventory();
    // A player panel can exist without an inventory if Construct found none; it is then not
    // opened.
    if (HasPlayerPanel() && _playerInventoryViewPresenter->Inventory()) _playerInventoryViewPresenter->OpenInventory();
}

// Reverses the opening, but the location view returns only if it was showing. The tracker, squad
// strip and close button have no remembered state and are shown regardless of how they were
// before.
void WorldMapTransferViewPresenter::OnCloseTransferButtonClicked() {
    if (auto tracker = Tracker()) tracker->Show();
    if (auto location = _worldMapLocationViewPresenter.lock(); location && _isWasShowLocationView) location->ShowView();
    WorldMapUseCases::SetShown(_worldMapSquadView, true);
    WorldMapUseCases::SetShown(_worldMapTransferView, false);
    WorldMapUseCases::SetShown(_openTransferButton, true);
    if (auto map = _worldMapViewPresenter.lock()) map->ShowCloseButton();
}

// Covers the views only; the two inventory sides stay the objects created with the presenter and
// are reached through their accessors.
void WorldMapTransferViewPresenter::Wire(const Parts& parts) {
    _openTransferButton = parts.OpenTransferButton;
    _closeTransferButton = parts.CloseTransferButton;
    _worldMapTransferView = parts.TransferView;
    _worldMapSquadView = parts.SquadView;
}

void WorldMapCampStorageViewPresenter::Register(Engine::TypeBuilder<WorldMapCampStorageViewPresenter> type) {
    type.Field("itemTabsView", &WorldMapCampStorageViewPresenter::_itemTabsView)
        .Field("itemCardContainer", &WorldMapCampStorageViewPresenter::_itemCardContainer)
        .Field("itemCardTemplate", &WorldMapCampStorageViewPresenter::_itemCardTemplate)
        .Field("noItemTypeText", &WorldMapCampStorageViewPresenter::_noItemTypeText)
        .Field("takeOneButton", &WorldMapCampStorageViewPresenter::_takeOneButton)
        .Field("takeAllButton", &WorldMapCampStorageViewPresenter::_takeAllButton);
}

// The strings are registered separately from the member names, so renaming a member leaves the
// registered name unchanged. Both inventory sides are fields here as well.
void WorldMapTransferViewPresenter::Register(Engine::TypeBuilder<WorldMapTransferViewPresenter> type) {
    type.Field("openTransferButton", &WorldMapTransferViewPresenter::_openTransferButton)
        .Field("closeTransferButton", &WorldMapTransferViewPresenter::_closeTransferButton)
        .Field("worldMapTransferView", &WorldMapTransferViewPresenter::_worldMapTransferView)
        .Field("worldMapSquadView", &WorldMapTransferViewPresenter::_worldMapSquadView)
        .Field("playerInventoryViewPresenter", &WorldMapTransferViewPresenter::_playerInventoryViewPresenter)
        .Field("playerInventoryName", &WorldMapTransferViewPresenter::_playerInventoryName)
        .Field("storageInventoryViewPresenter", &WorldMapTransferViewPresenter::_storageInventoryViewPresenter);
}

namespace {
// These objects are built during static initialisation, so neither type needs an explicit
// registration call.
const Engine::TypeRegistration<WorldMapCampStorageViewPresenter> s_storage{"Game::Meta::WorldMapCampStorageViewPresenter"};
const Engine::TypeRegistration<WorldMapTransferViewPresenter> s_transfer{"Game::Meta::WorldMapTransferViewPresenter"};
} // namespace

} // namespace Game::Meta
