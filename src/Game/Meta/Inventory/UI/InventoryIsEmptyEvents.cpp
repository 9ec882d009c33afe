/*
 * Turns an inventory's count signal into two scene events, one for empty and one for not empty.
 * Start runs a routine that takes the inventory from the scene object, subscribes to it and
 * reports the first state after a short wait. The shared _inventory keeps the signal alive until
 * the destructor unsubscribes.
 */
#include "Game/Meta/Inventory/UI/InventoryIsEmptyEvents.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/NextFrame.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

InventoryIsEmptyEvents::~InventoryIsEmptyEvents() {
    if (_inventory) _inventory->OnCountChanged.Unsubscribe(Engine::Action<int>::Bind<&InventoryIsEmptyEvents::OnCountChanged>(this));
}

void InventoryIsEmptyEvents::Start() { StartRoutine(WatchInventory()); }

Engine::Routine InventoryIsEmptyEvents::WatchInventory() {
    _inventory = Modules::BaseUI::Wired(_sceneInventory, "sceneInventory")->Inventory();
    if (!_inventory) co_return;
    _inventory->OnCountChanged.Subscribe(Engine::Action<int>::Bind<&InventoryIsEmptyEvents::OnCountChanged>(this));
    // The subscription is already in place, so a fill during these two frames raises events too;
    // the call after the wait reports the state even if nothing changed.
    co_await Engine::NextFrame();
    co_await Engine::NextFrame();
    OnCountChanged(_inventory->Count());
}

// The entry count is read from the inventory: the argument may be a stack's.
void InventoryIsEmptyEvents::OnCountChanged(int) { SetIsEmpty(!_inventory->HasItems()); }

// No last state is kept: three additions in a row raise the not-empty event three times.
void InventoryIsEmptyEvents::SetIsEmpty(bool isEmpty) {
    if (isEmpty)
        _isEmpty_Event.Invoke();
    else
        _isNotEmpty_Event.Invoke();
}

void InventoryIsEmptyEvents::Register(Engine::TypeBuilder<InventoryIsEmptyEvents> type) {
    type.Field("sceneInventory", &InventoryIsEmptyEvents::_sceneInventory)
        .Field("isEmpty_Event", &InventoryIsEmptyEvents::_isEmpty_Event)
        .Field("isNotEmpty_Event", &InventoryIsEmptyEvents::_isNotEmpty_Event);
}

static const Engine::TypeRegistration<InventoryIsEmptyEvents> s_type{"Game::Meta::InventoryIsEmptyEvents"};

} // namespace Game::Meta
