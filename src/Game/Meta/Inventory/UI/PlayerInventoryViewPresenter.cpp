/*
 * Runs the player's inventory screen: opening and closing it, selecting an entry, using or
 * deleting it, and showing loot beside it. OnStartGame takes the player, HUD and inventory from
 * the gameplay context and makes all subscriptions; Unbind undoes them. Keeping cards in step with
 * entries is left to _inventoryItemPresenter, while this class follows the same signals to keep a
 * valid selection. The selection is a weak card pointer that is checked against the inventory
 * before each use.
 */
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/AppUseCases.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/GameEngine/PlayerControl.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/ItemKitComponent.h"
#include "Game/Meta/Inventory/UI/InventoryItemDescriptionView.h"
#include "Game/Meta/Inventory/UI/LootInventoryViewPresenter.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

namespace {
using Click = Engine::Action<>;
using ItemAction = Engine::Action<InventoryItemPtr>;
using CardAction = Engine::Action<InventoryView::CardPtr>;
using SizeAction = Engine::Action<int>;
using Self = PlayerInventoryViewPresenter;

// A null view is skipped, so callers can pass the result of AliveOrNull straight in.
void SetShown(const std::shared_ptr<Modules::BaseUI::BaseUIView>& view, bool shown) {
    if (!view) return;
    if (shown)
        view->Show();
    else
        view->Hide();
}
} // namespace

// The loot panel exists from construction on, so the methods here use it without a null check. It
// is also a registered field, so another object may take its place later.
PlayerInventoryViewPresenter::PlayerInventoryViewPresenter() : _transferInventoryViewPresenter(std::make_shared<LootInventoryViewPresenter>()) {}

PlayerInventoryViewPresenter::~PlayerInventoryViewPresenter() { Unbind(); }

// Works on the _bound pointers rather than the wired fields, because Wire or loading may have
// replaced those since the subscriptions were made. Buttons and views that are already gone are
// skipped. Before the first start nothing is bound and the call does nothing.
void PlayerInventoryViewPresenter::Unbind() {
    if (auto button = _boundOpen.lock()) button->OnClicked.Unsubscribe(Click::Bind<&Self::OnOpenButtonClicked>(this));
    if (auto button = _boundClose.lock()) button->OnClicked.Unsubscribe(Click::Bind<&Self::OnCloseButtonClicked>(this));
    if (auto button = _boundUse.lock()) button->OnClicked.Unsubscribe(Click::Bind<&Self::OnUseButtonClicked>(this));
    if (auto button = _boundDelete.lock()) button->OnClicked.Unsubscribe(Click::Bind<&Self::OnDeleteButtonClicked>(this));
    if (auto view = _boundView.lock()) {
        view->OnItemViewAdded.Unsubscribe(CardAction::Bind<&Self::OnItemViewAdded>(this));
        view->OnItemViewClicked.Unsubscribe(CardAction::Bind<&Self::OnItemCardClicked>(this));
    }
    if (_boundLootPanel) _boundLootPanel->OnInventoryItemRemoved.Unsubscribe(ItemAction::Bind<&Self::TransferInventoryItemRemoved>(this));
    // The inventory has no _bound copy: _playerInventory is itself the record of what was
    // subscribed to, so Unbind must run before it is assigned anew.
    if (_playerInventory) {
        _playerInventory->OnItemRemoved.Unsubscribe(ItemAction::Bind<&Self::OnItemRemoved>(this));
        _playerInventory->MaxCount()->Unsubscribe(SizeAction::Bind<&Self::OnSizeChanged>(this));
    }
    _boundOpen.reset();
    _boundClose.reset();
    _boundUse.reset();
    _boundDelete.reset();
    _boundView.reset();
    _boundLootPanel.reset();
}

void PlayerInventoryViewPresenter::OnStartGame() {
    // Comes first so that a second start does not double the handlers. If the context is then
    // missing, the screen is left unbound rather than tied to the previous game.
    Unbind();
    auto context = Core::Player::GameContext::Instance();
    if (!context) throw Engine::NullReferenceException("There is no gameplay context to start the inventory screen in.");
    _hudView = GameContextAPI::GetHudView(*context);
    _playerEntity = GameContextAPI::GetPlayer(*context);
    _playerInventory = GameContextAPI::GetInventory(*context);
    auto view = Wired(_playerInventoryView, "playerInventoryView");

    // The item cards first, one per entry; the free slots come after them, at the end.
    _inventoryItemPresenter.SetFillEmpty(false);
    _inventoryItemPresenter.Init(_playerInventory, view);
    // Only switches the mode for later changes; the free slots are made by InitEmptyViews at the
    // end. With 3 entries and MaxCount 20, Init makes 3 cards and that call adds 17.
    _inventoryItemPresenter.SetFillEmpty(true);
    _playerInventory->OnItemRemoved.Subscribe(ItemAction::Bind<&Self::OnItemRemoved>(this));
    _transferInventoryViewPresenter->ConstructTargetInventory(_playerInventory);
    // One pointer is used for starting, subscribing and remembering the panel, and the lambda's
    // copy keeps it alive during the call.
    auto loot = _transferInventoryViewPresenter;
    App::AppUseCases::SafeExecute(Click([loot] { loot->OnStartGame(); }), "_transferInventoryViewPresenter");

    auto open = Wired(_openButton, "openButton");
    auto close = Wired(_closeButton, "closeButton");
    auto use = Wired(_useButton, "useButton");
    auto remove = Wired(_deleteButton, "deleteButton");
    open->OnClicked.Subscribe(Click::Bind<&Self::OnOpenButtonClicked>(this));
    close->OnClicked.Subscribe(Click::Bind<&Self::OnCloseButtonClicked>(this));
    use->OnClicked.Subscribe(Click::Bind<&Self::OnUseButtonClicked>(this));
    remove->OnClicked.Subscribe(Click::Bind<&Self::OnDeleteButtonClicked>(this));
    _boundOpen = open;
    _boundClose = close;
    _boundUse = use;
    _boundDelete = remove;

    loot->OnInventoryItemRemoved.Subscribe(ItemAction::Bind<&Self::TransferInventoryItemRemoved>(this));
    _boundLootPanel = loot;
    // Subscribed after Init, so the cards made there trigger no selection; the first one is made
    // when the screen opens.
    view->OnItemViewAdded.Subscribe(CardAction::Bind<&Self::OnItemViewAdded>(this));
    view->OnItemViewClicked.Subscribe(CardAction::Bind<&Self::OnItemCardClicked>(this));
    _boundView = view;
    _playerInventory->MaxCount()->Subscribe(SizeAction::Bind<&Self::OnSizeChanged>(this));
    InitEmptyViews();
}

void PlayerInventoryViewPresenter::OpenLootObject(InventoryPtr lootObjectInventory, std::string inventoryNameLocalizationKey) {
    // The panel must have its inventory and name before it opens. The last call then takes the
    // same path as the open button, so control, selection and HUD are handled alike.
    _transferInventoryViewPresenter->Construct(lootObjectInventory, inventoryNameLocalizationKey);
    _transferInventoryViewPresenter->OpenInventory();
    OnOpenButtonClicked();
}

bool PlayerInventoryViewPresenter::IsUseEmpty() const {
    return _playerInventory && _playerInventory->MaxCount()->Value() != Inventory::NO_LIMIT;
}

void PlayerInventoryViewPresenter::InitEmptyViews() {
    if (!IsUseEmpty()) return;
    if (auto view = AliveOrNull(_playerInventoryView)) view->FillEmpty(_playerInventory->MaxCount()->Value());
}

// The item presenter watches the same value; whichever call comes second finds the grid at its new
// size and changes nothing.
void PlayerInventoryViewPresenter::OnSizeChanged(int) { InitEmptyViews(); }

void PlayerInventoryViewPresenter::OnOpenButtonClicked() {
    // Paired with EnableControl in OnCloseButtonClicked, so every way of closing the screen for
    // good should end there.
    GameEngine::PlayerControl::DisableControl();
    Wired(_playerInventoryView, "playerInventoryView")->Show();
    SetShown(AliveOrNull(_openButton), false);
    TrySelectFirstItem();
    // The quest, health and pause parts stay usable while the screen is open.
    if (auto hud = AliveOrNull(_hudView)) {
        hud->UnlockQuestButton();
        hud->ShowQuestButton();
        hud->ShowHealthBar();
        hud->ShowPauseButton();
    }
}

void PlayerInventoryViewPresenter::OnCloseButtonClicked() {
    HideInventories();
    GameEngine::PlayerControl::EnableControl();
    SetShown(AliveOrNull(_openButton), true);
    // Raised last: handlers such as SceneInventory::OnClose run when the panels have been told to
    // hide and control has been given back.
    OnCloseInventory.Invoke();
}

// Hides the panels only. Control, the open button and OnCloseInventory are left to
// OnCloseButtonClicked; the immediate variant below has the same limits.
void PlayerInventoryViewPresenter::HideInventories() {
    if (auto view = AliveOrNull(_playerInventoryView)) view->Hide();
    _transferInventoryViewPresenter->HideInventory();
}

void PlayerInventoryViewPresenter::HideInventoriesImmediately() {
    if (auto view = AliveOrNull(_playerInventoryView)) view->HideImmediately();
    _transferInventoryViewPresenter->HideInventoryImmediately();
}

// Asks the inventory as well as the card, because a card can still show an entry that has just
// been removed if its own update has not run yet.
bool PlayerInventoryViewPresenter::HoldsEntry(const std::shared_ptr<ItemCard>& card) const {
    return card && card->IsFill() && card->Item() && _playerInventory && _playerInventory->Contains(card->Item());
}

// Checked anew at each click, since the entry may have left the inventory after it was selected.
// Null means there is nothing to act on.
InventoryItemPtr PlayerInventoryViewPresenter::SelectedEntry() const {
    auto card = _selectedItemCard.lock();
    return HoldsEntry(card) ? card->Item() : nullptr;
}

// Also hides both action buttons and the description, so none of them stays up for an entry that
// is no longer selected.
void PlayerInventoryViewPresenter::ClearSelection() {
    if (auto previous = _selectedItemCard.lock()) previous->Unselect();
    _selectedItemCard.reset();
    SetShown(AliveOrNull(_useButton), false);
    SetShown(AliveOrNull(_deleteButton), false);
    if (auto description = AliveOrNull(_playerInventoryItemDescriptionView)) description->Hide();
}

// Goes by card order, not by the inventory's list. If the first slot is emptied and a new entry
// fills it, that new entry is the one selected.
void PlayerInventoryViewPresenter::TrySelectFirstItem() {
    auto view = AliveOrNull(_playerInventoryView);
    if (view && _playerInventory && _playerInventory->HasItems())
        for (const auto& card : view->ItemCards())
            if (HoldsEntry(card)) {
                // Selecting through the click handler gives the same buttons and description as a
                // real click.
                OnItemCardClicked(card);
                return;
            }
    ClearSelection();
}

void PlayerInventoryViewPresenter::OnItemCardClicked(InventoryView::CardPtr card) {
    // A click on a free slot is ignored and leaves the current selection as it was.
    if (!HoldsEntry(card)) return;
    // Must come before Select: when the selected card is clicked again, both calls hit the same
    // card and it has to end up selected.
    if (auto previous = _selectedItemCard.lock()) previous->Unselect();
    const InventoryItemPtr& item = card->Item();
    if (auto description = AliveOrNull(_playerInventoryItemDescriptionView)) {
        description->Show();
        description->SetItem(item);
    }
    card->Select();
    _selectedItemCard = card;
    // Use is offered only for entries with a kit component and delete only for those flagged
    // Deletable, so both, one or neither may show.
    SetShown(AliveOrNull(_useButton), item->GetComponent<ItemKitComponent>() != nullptr);
    SetShown(AliveOrNull(_deleteButton), item->HasFlags(InventoryItemFlags::Deletable));
}

void PlayerInventoryViewPresenter::OnUseButtonClicked() {
    // An own shared pointer, because the removal below may make the card forget its item while the
    // entry is still needed.
    const InventoryItemPtr entry = SelectedEntry();
    if (!entry) return;
    auto kit = entry->GetComponent<ItemKitComponent>();
    if (!kit || !_playerEntity) return;
    auto player = _playerEntity->Value();
    if (!player) return;
    using Corvel::Objects::LifeAPI;
    std::shared_ptr<Corvel::Elements::IFunction<bool>> isMax;
    std::shared_ptr<Corvel::Elements::IEvent<float>> addHitPoints;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> maxHitPoints;
    // All three life members are needed; if one is missing, the method leaves before the kit is
    // spent.
    if (!LifeAPI::TryGetIsMaxHitPoints(*player, isMax) || !LifeAPI::TryGetAddHitPointsAction(*player, addHitPoints) ||
        !LifeAPI::TryGetMaxHitPoints(*player, maxHitPoints))
        return;
    // At full hit points the kit is kept.
    if (isMax->Invoke()) return;
    // HealPercent is used as a fraction of the maximum, not of what is missing: a maximum of 200
    // and a value of 0.25 add 50.
    addHitPoints->Invoke(maxHitPoints->Value() * kit->HealPercent());
    // Removed only after the healing call. If this raises OnItemRemoved, the selection moves on by
    // itself.
    _playerInventory->RemoveExistItem(entry);
}

void PlayerInventoryViewPresenter::OnDeleteButtonClicked() {
    const InventoryItemPtr entry = SelectedEntry();
    // The flag is tested again here, so deletion does not depend on the button having been hidden.
    if (entry && entry->HasFlags(InventoryItemFlags::Deletable)) _playerInventory->RemoveExistItem(entry);
}

void PlayerInventoryViewPresenter::OnItemViewAdded(InventoryView::CardPtr) {
    // A new card takes the selection only when there is none, so an item picked up while the
    // player reads about another does not steal it.
    if (!_selectedItemCard.lock()) TrySelectFirstItem();
}

// The removed entry is not compared with the selected one: any removal selects the first card
// still held, or clears the selection.
void PlayerInventoryViewPresenter::OnItemRemoved(InventoryItemPtr) { TrySelectFirstItem(); }

void PlayerInventoryViewPresenter::TransferInventoryItemRemoved(InventoryItemPtr) {
    // Taking the last loot closes the whole screen just as the close button does, including
    // OnCloseInventory; while loot remains, the screen stays open.
    if (!_transferInventoryViewPresenter->HasItems()) OnCloseButtonClicked();
}

// Only stores the parts. Clicks are subscribed in OnStartGame, so buttons wired after it get no
// handlers until the next start.
void PlayerInventoryViewPresenter::Wire(const Parts& parts) {
    _playerInventoryView = parts.PlayerInventoryView;
    _playerInventoryItemDescriptionView = parts.DescriptionView;
    _openButton = parts.OpenButton;
    _closeButton = parts.CloseButton;
    _useButton = parts.UseButton;
    _deleteButton = parts.DeleteButton;
}

void PlayerInventoryViewPresenter::Register(Engine::TypeBuilder<PlayerInventoryViewPresenter> type) {
    type.Field("playerInventoryView", &Self::_playerInventoryView)
        .Field("playerInventoryItemDescriptionView", &Self::_playerInventoryItemDescriptionView)
        .Field("openButton", &Self::_openButton)
        .Field("closeButton", &Self::_closeButton)
        .Field("useButton", &Self::_useButton)
        .Field("deleteButton", &Self::_deleteButton)
        .Field("transferInventoryViewPresenter", &Self::_transferInventoryViewPresenter);
}

static const Engine::TypeRegistration<PlayerInventoryViewPresenter> s_type{"Game::Meta::PlayerInventoryViewPresenter"};

} // namespace Game::Meta
