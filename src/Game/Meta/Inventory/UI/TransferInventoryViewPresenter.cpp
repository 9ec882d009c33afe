/*
 * Moves items out of one bound inventory into a target, keeping a card selected for a take to act
 * on. Construct attaches the panel to the inventory and OnStartGame attaches it to the buttons and
 * view, two sets of subscriptions with separate lifetimes. Clicks, removals and first additions
 * lead to a new selection, reported through the OnItemSelect and OnItemMiss hooks, which the loot
 * panel uses to fill or hide a description. Takes do nothing until both an inventory and a target
 * are set.
 */
#include "Game/Meta/Inventory/UI/TransferInventoryViewPresenter.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/UI/InventoryItemDescriptionView.h"
#include "Game/Meta/Inventory/UI/LootInventoryViewPresenter.h"
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;
using Modules::BaseUI::Wired;

namespace {
using ItemAction = Engine::Action<InventoryItemPtr>;
using CardAction = Engine::Action<InventoryView::CardPtr>;

std::string Localize(std::string_view key) { return Engine::Localization::Instance().GetText(key); }
} // namespace

// ---- transfer panel

TransferInventoryViewPresenter::~TransferInventoryViewPresenter() {
    // Inside a destructor this virtual call runs this class's version, not an override.
    // OnFinishGame leaves the inventory subscriptions alone, so they are dropped here: an
    // inventory that outlives the panel would otherwise keep calling a destroyed object.
    OnFinishGame();
    if (_inventory) {
        _inventory->OnItemRemoved.Unsubscribe(ItemAction::Bind<&TransferInventoryViewPresenter::OnItemRemoved>(this));
        _inventory->OnItemAdded.Unsubscribe(ItemAction::Bind<&TransferInventoryViewPresenter::OnItemAdded>(this));
    }
}

void TransferInventoryViewPresenter::OnStartGame() {
    // Earlier bindings go first, since a repeated start could otherwise make one click run its
    // handler twice.
    OnFinishGame();
    auto take = Wired(_takeButton, "takeButton");
    auto takeAll = Wired(_takeAllButton, "takeAllButton");
    auto view = Wired(_inventoryView, "inventoryView");
    take->OnClicked.Subscribe(Engine::Action<>::Bind<&TransferInventoryViewPresenter::OnTakeButtonClicked>(this));
    takeAll->OnClicked.Subscribe(Engine::Action<>::Bind<&TransferInventoryViewPresenter::OnTakeAllButtonClicked>(this));
    view->OnItemViewClicked.Subscribe(CardAction::Bind<&TransferInventoryViewPresenter::OnItemCardClicked>(this));
    _boundTake = take;
    _boundTakeAll = takeAll;
    _boundView = view;
}

// Works on the remembered widgets, so a Wire between start and finish leaves no handler on the old
// ones. A destroyed widget fails to lock and is skipped, and after the resets a second call finds
// nothing to do.
void TransferInventoryViewPresenter::OnFinishGame() {
    if (auto take = _boundTake.lock()) take->OnClicked.Unsubscribe(Engine::Action<>::Bind<&TransferInventoryViewPresenter::OnTakeButtonClicked>(this));
    if (auto takeAll = _boundTakeAll.lock())
        takeAll->OnClicked.Unsubscribe(Engine::Action<>::Bind<&TransferInventoryViewPresenter::OnTakeAllButtonClicked>(this));
    if (auto view = _boundView.lock()) view->OnItemViewClicked.Unsubscribe(CardAction::Bind<&TransferInventoryViewPresenter::OnItemCardClicked>(this));
    _boundTake.reset();
    _boundTakeAll.reset();
    _boundView.reset();
}

// The inventory must not be null, as it is dereferenced to subscribe. The former one is let go
// before the pointer is overwritten, because afterwards its signals could not be reached from
// here. Passing the same inventory again still ends with one subscription per signal. Selecting a
// card is left to OpenInventory.
void TransferInventoryViewPresenter::Construct(const InventoryPtr& inventory, const std::string& inventoryNameLocalizationKey) {
    if (_inventory) {
        _inventory->OnItemRemoved.Unsubscribe(ItemAction::Bind<&TransferInventoryViewPresenter::OnItemRemoved>(this));
        _inventory->OnItemAdded.Unsubscribe(ItemAction::Bind<&TransferInventoryViewPresenter::OnItemAdded>(this));
    }
    _inventory = inventory;
    auto view = Wired(_inventoryView, "inventoryView");
    view->SetTitleText(Localize(inventoryNameLocalizationKey));
    _itemPresenter.SetFillEmpty(true);
    _itemPresenter.Init(inventory, view);
    _inventory->OnItemRemoved.Subscribe(ItemAction::Bind<&TransferInventoryViewPresenter::OnItemRemoved>(this));
    _inventory->OnItemAdded.Subscribe(ItemAction::Bind<&TransferInventoryViewPresenter::OnItemAdded>(this));
}

void TransferInventoryViewPresenter::OpenInventory() {
    Wired(_inventoryView, "inventoryView")->Show();
    TrySelectFirstItem();
}

void TransferInventoryViewPresenter::HideInventory() {
    if (auto view = AliveOrNull(_inventoryView)) view->Hide();
}

void TransferInventoryViewPresenter::HideInventoryImmediately() {
    if (auto view = AliveOrNull(_inventoryView)) view->HideImmediately();
}

bool TransferInventoryViewPresenter::HoldsEntry(const std::shared_ptr<ItemCard>& card) const {
    // A card can lag behind the inventory, so the inventory has the last word: a card still
    // showing an item that was moved away yields false. The null checks come first because the
    // later calls depend on them.
    return card && card->IsFill() && card->Item() && _inventory && _inventory->Contains(card->Item());
}

void TransferInventoryViewPresenter::TrySelectFirstItem() {
    auto view = AliveOrNull(_inventoryView);
    // Cards are tried in the view's order: with an empty card, then A and B both held, A is
    // chosen. A missing view, an empty inventory or no matching card falls through to the hiding
    // below.
    if (view && HasItems())
        for (const auto& card : view->ItemCards())
            if (HoldsEntry(card)) {
                OnItemCardClicked(card);
                return;
            }
    SetButtonsShown(false);
    OnItemMiss();
}

void TransferInventoryViewPresenter::OnItemCardClicked(InventoryView::CardPtr card) {
    // Unselecting first also covers a click on the card already selected, which is let go and then
    // selected again.
    if (auto previous = _selectedItemCard.lock()) previous->Unselect();
    if (!card || !card->IsFill() || !card->Item()) {
        Game::P::LogError("You try select item card without item is empty");
        // The former card was let go: a take must not act on it any more.
        _selectedItemCard.reset();
        SetButtonsShown(false);
        OnItemMiss();
        return;
    }
    OnItemSelect(card->Item());
    _selectedItemCard = card;
    card->Select();
    SetButtonsShown(true);
}

void TransferInventoryViewPresenter::OnTakeButtonClicked() {
    // The weak pointer gives null once the card is destroyed, and HoldsEntry rejects null, so a
    // stale selection moves nothing.
    auto card = _selectedItemCard.lock();
    if (HoldsEntry(card) && _targetTransferInventory) InventoryUseCases::TransferItem(card->Item(), _targetTransferInventory);
}

void TransferInventoryViewPresenter::OnTakeAllButtonClicked() {
    if (_inventory && _targetTransferInventory) InventoryUseCases::TransferAllItems(_inventory, _targetTransferInventory);
}

void TransferInventoryViewPresenter::OnItemRemoved(InventoryItemPtr item) {
    // Reselecting before the signal lets its listeners find the new selection already in place.
    TrySelectFirstItem();
    OnInventoryItemRemoved.Invoke(item);
}

void TransferInventoryViewPresenter::OnItemAdded(InventoryItemPtr) {
    // Going from no entry to one selects it and brings the buttons back, while going from one to
    // two keeps the player's choice.
    if (_inventory && _inventory->Count() == 1) TrySelectFirstItem();
}

void TransferInventoryViewPresenter::SetButtonsShown(bool shown) {
    for (const auto& button : {AliveOrNull(_takeButton), AliveOrNull(_takeAllButton)}) {
        if (!button) continue;
        if (shown)
            button->Show();
        else
            button->Hide();
    }
}

void TransferInventoryViewPresenter::Wire(const Parts& parts) {
    // The members are weak, so the caller must keep the parts alive.
    _inventoryView = parts.View;
    _takeButton = parts.TakeButton;
    _takeAllButton = parts.TakeAllButton;
}

void TransferInventoryViewPresenter::Register(Engine::TypeBuilder<TransferInventoryViewPresenter> type) {
    type.Field("inventoryView", &TransferInventoryViewPresenter::_inventoryView)
        .Field("takeButton", &TransferInventoryViewPresenter::_takeButton)
        .Field("takeAllButton", &TransferInventoryViewPresenter::_takeAllButton)
        .Field("inventoryName", &TransferInventoryViewPresenter::_inventoryName);
}

// ---- loot panel

void LootInventoryViewPresenter::OnStartGame() {
    TransferInventoryViewPresenter::OnStartGame();
    if (auto description = AliveOrNull(_itemDescriptionView)) description->Hide();
}

void LootInventoryViewPresenter::OnItemSelect(InventoryItemPtr item) {
    if (auto description = AliveOrNull(_itemDescriptionView)) {
        description->Show();
        description->SetItem(item);
    }
}

void LootInventoryViewPresenter::OnItemMiss() {
    if (auto description = AliveOrNull(_itemDescriptionView)) description->Hide();
}

void LootInventoryViewPresenter::Register(Engine::TypeBuilder<LootInventoryViewPresenter> type) {
    type.Base<TransferInventoryViewPresenter>().Field("itemDescriptionView", &LootInventoryViewPresenter::_itemDescriptionView);
}

// ---- description

void InventoryItemDescriptionView::SetItem(const InventoryItemPtr& item) {
    // The item must not be null; OnItemCardClicked has already turned away cards without one
    // before OnItemSelect passes it on.
    const auto& meta = item->MetaData();
    Wired(_name, "name")->SetText(Localize(meta.Name_LocalizationKey));
    Wired(_description, "description")->SetText(Localize(meta.Effect_LocalizationKey) + "\n" + Localize(meta.Info_LocalizationKey));
    auto rarity = Wired(_rarity, "rarity");
    rarity->SetText(ItemViewRarityConfig::GetLocalizationText(item->Rarity()));
    // The colour is an extra on top of the text: without a game context, a config service, a
    // rarity table or an entry for this rarity, SetColor is not called and the rarity text still
    // shows.
    std::shared_ptr<Gameplay::GameConfigService> configs;
    if (auto scene = Core::Player::GameContext::Instance()) configs = Corvel::Contexts::GameContextAPI::GetGameConfigService(*scene);
    if (!configs || !configs->ItemViewRarityConfig) return;
    const auto colour = configs->ItemViewRarityConfig->Colors.find(item->Rarity());
    if (colour != configs->ItemViewRarityConfig->Colors.end()) rarity->SetColor(colour->second);
}

void InventoryItemDescriptionView::Wire(const Parts& parts) {
    _name = parts.Name;
    _rarity = parts.Rarity;
    _description = parts.Description;
}

void InventoryItemDescriptionView::Register(Engine::TypeBuilder<InventoryItemDescriptionView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>()
        .Field("name", &InventoryItemDescriptionView::_name)
        .Field("rarity", &InventoryItemDescriptionView::_rarity)
        .Field("description", &InventoryItemDescriptionView::_description);
}

// The constructors of these statics run during static initialization, so no function here has to
// call them. The strings are separate from the C++ names: renaming a class does not change the
// name given here.
static const Engine::TypeRegistration<TransferInventoryViewPresenter> s_transfer{"Game::Meta::TransferInventoryViewPresenter"};
static const Engine::TypeRegistration<LootInventoryViewPresenter> s_loot{"Game::Meta::LootInventoryViewPresenter"};
static const Engine::TypeRegistration<InventoryItemDescriptionView> s_description{"Game::Meta::InventoryItemDescriptionView"};

} // namespace Game::Meta
