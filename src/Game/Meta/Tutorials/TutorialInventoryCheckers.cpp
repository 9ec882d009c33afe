/*
 * Finishes tutorial tips in answer to inventory events: a changed count in a watched inventory, or
 * a click on the card of a given item. Both checks subscribe in Start and remember what they
 * subscribed to. They unsubscribe once TutorialUseCases::TryCompleteTip reports success, or on
 * destruction.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Tutorials/TutorialCheckInventories.h"
#include "Game/Meta/Tutorials/TutorialCheckInventoryItemSelected.h"
#include "Game/Meta/Tutorials/TutorialUseCases.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;

static const Engine::TypeRegistration<TutorialCheckInventories> s_checkInventories{"Game::Meta::TutorialCheckInventories"};
static const Engine::TypeRegistration<TutorialCheckInventoryItemSelected> s_checkItemSelected{"Game::Meta::TutorialCheckInventoryItemSelected"};

void TutorialCheckInventories::Register(Engine::TypeBuilder<TutorialCheckInventories> type) {
    type.Field("tutorialTips", &TutorialCheckInventories::_tutorialTips).Field("sceneInventories", &TutorialCheckInventories::_sceneInventories);
}

// Targets must be set by now. A scene inventory that has no inventory yet is skipped and not tried
// again.
void TutorialCheckInventories::Start() {
    const auto onCountChanged = Engine::Action<int>::Bind<&TutorialCheckInventories::OnCountChanged>(this);
    for (const auto& sceneInventory : _sceneInventories)
        if (const auto alive = AliveOrNull(sceneInventory); alive && alive->Inventory()) {
            alive->Inventory()->OnCountChanged.Subscribe(onCountChanged);
            _subscribed.push_back(alive->Inventory());
        }
}

// The new count is ignored, so adding and removing items both finish the tips.
void TutorialCheckInventories::OnCountChanged(int) {
    if (TutorialUseCases::TryCompleteTip(_tutorialTips)) Unsubscribe();
}

void TutorialCheckInventories::Unsubscribe() {
    // An action bound again to the same method and object stands for the one subscribed in Start,
    // so it need not be stored.
    const auto onCountChanged = Engine::Action<int>::Bind<&TutorialCheckInventories::OnCountChanged>(this);
    for (const auto& inventory : _subscribed)
        if (const auto alive = inventory.lock()) alive->OnCountChanged.Unsubscribe(onCountChanged);
    _subscribed.clear();
}

void TutorialCheckInventoryItemSelected::Register(Engine::TypeBuilder<TutorialCheckInventoryItemSelected> type) {
    type.Field("tutorialTips", &TutorialCheckInventoryItemSelected::_tutorialTips)
        .Field("inventoryView", &TutorialCheckInventoryItemSelected::_inventoryView)
        .Field("itemToCheck", &TutorialCheckInventoryItemSelected::_itemToCheck);
}

void TutorialCheckInventoryItemSelected::Start() {
    if (const auto view = AliveOrNull(_inventoryView)) {
        view->OnItemViewClicked.Subscribe(Engine::Action<InventoryView::CardPtr>::Bind<&TutorialCheckInventoryItemSelected::OnItemViewClicked>(this));
        _subscribed = view;
    }
}

void TutorialCheckInventoryItemSelected::OnItemViewClicked(InventoryView::CardPtr card) {
    // A free slot has no item; a check without an item never matches.
    if (!card || !card->Item() || !_itemToCheck || !_itemToCheck->Item()) return;
    // Items are matched by id, so the card may hold a different object than the config. A click on
    // another item keeps the check listening.
    if (card->Item()->Id() != _itemToCheck->Item()->Id()) return;
    if (TutorialUseCases::TryCompleteTip(_tutorialTips)) Unsubscribe();
}

void TutorialCheckInventoryItemSelected::Unsubscribe() {
    if (const auto view = _subscribed.lock())
        view->OnItemViewClicked.Unsubscribe(Engine::Action<InventoryView::CardPtr>::Bind<&TutorialCheckInventoryItemSelected::OnItemViewClicked>(this));
    // Leaves nothing to release, so the later call from OnDestroy does nothing.
    _subscribed.reset();
}

} // namespace Game::Meta
