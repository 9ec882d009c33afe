#include "Game/Meta/Inventory/Craft/CraftSlotsController.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Craft/ItemCraftUseCases.h"
#include "Game/Meta/Inventory/Inventory.h"

namespace Game::Meta {

int CraftSlotsController::AvailableSlotsCount() const {
    return static_cast<int>(std::count_if(_craftSlots.begin(), _craftSlots.end(), [](const CraftSlotPtr& s) { return s->IsAvailable(); }));
}

int CraftSlotsController::OccupiedSlotsCount() const {
    return static_cast<int>(std::count_if(_craftSlots.begin(), _craftSlots.end(), [](const CraftSlotPtr& s) { return !s->IsFree; }));
}

void CraftSlotsController::OnStartGame() {
    InventoryPtr storage;
    if (auto camp = CampContext::Instance()) storage = Corvel::Contexts::CampContextAPI::GetStorage(*camp);
    OnStartGame(std::move(storage));
}

void CraftSlotsController::OnStartGame(InventoryPtr campStorage) {
    _campStorage = std::move(campStorage);
    if (!_isSubscribed) {
        _stopwatch.OnSecondPassed.Subscribe(Engine::Action<>::Bind<&CraftSlotsController::OnSecondPassed>(this));
        _isSubscribed = true;
    }
    _stopwatch.Start();
}

void CraftSlotsController::OnFinishGame() {
    _stopwatch.OnSecondPassed.Unsubscribe(Engine::Action<>::Bind<&CraftSlotsController::OnSecondPassed>(this));
    _isSubscribed = false;
}

void CraftSlotsController::Update() { _stopwatch.Tick(Engine::Time::DeltaTime()); }

void CraftSlotsController::PassTimeToAllSlots(float seconds) {
    // Slots are never added or removed here; index the list so a handler's addition is safe.
    for (std::size_t i = 0; i < _craftSlots.size(); ++i) {
        const CraftSlotPtr slot = _craftSlots[i];
        if (slot->IsFree) continue;
        PassTime(slot, seconds);
        if (slot->RemainingTime <= 0.0f) CompleteCraft(slot);
    }
}

void CraftSlotsController::PassTime(const CraftSlotPtr& slot, float seconds) {
    slot->OnTimePassed(seconds);
    OnSlotsChanged.Invoke(slot);
}

void CraftSlotsController::CompleteCraft(const CraftSlotPtr& slot) {
    if (_campStorage && slot->ItemReceipt) ItemCraftUseCases::CompleteCraft(*_campStorage, *slot->ItemReceipt);
    ClearSlot(slot);
    OnSlotsChanged.Invoke(slot);
}

void CraftSlotsController::ClearSlot(const CraftSlotPtr& slot) {
    slot->Clear();
    OnSlotCleared.Invoke(slot);
}

bool CraftSlotsController::HasFreeSlots(int count) const {
    const auto free = std::count_if(_craftSlots.begin(), _craftSlots.end(),
                                    [](const CraftSlotPtr& s) { return s->IsFree && s->IsAvailable(); });
    return free >= count;
}

void CraftSlotsController::AddReceipt(const InventoryItemReceiptPtr& receipt) {
    for (const CraftSlotPtr& slot : _craftSlots)
        if (slot->IsFree && slot->IsAvailable()) {
            slot->SetReceipt(receipt);
            OnSlotsChanged.Invoke(slot);
            return;
        }
}

void CraftSlotsController::RemoveReceiptFromSlots(const InventoryItemReceiptPtr& receipt) {
    for (const CraftSlotPtr& slot : _craftSlots)
        if (slot->ItemReceipt == receipt && receipt) {
            ClearSlot(slot);
            return;
        }
}

void CraftSlotsController::AddSlot(CraftSlotPtr slot) {
    if (slot) _craftSlots.push_back(std::move(slot));
}

const CraftSlotPtr& CraftSlotsController::GetCraftSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(_craftSlots.size()))
        throw Engine::ArgumentOutOfRangeException("index");
    return _craftSlots[static_cast<std::size_t>(index)];
}

void CraftSlotsController::UnlockSlotsTo(int count) {
    const int n = std::min(count, static_cast<int>(_craftSlots.size()));
    for (int i = 0; i < n; ++i) {
        const CraftSlotPtr slot = _craftSlots[static_cast<std::size_t>(i)];
        slot->SetAvailable(true);
        OnSlotUnlocked.Invoke(slot);
    }
}

static const Engine::TypeRegistration<CraftSlotsController> s_type{"Game::Meta::CraftSlotsController"};

} // namespace Game::Meta
