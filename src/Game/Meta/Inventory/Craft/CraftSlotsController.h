#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/Inventory/Craft/CraftSlot.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Elements/Time/Stopwatch.h"

namespace Game::Meta {

// The workshop's craft slots. They count down in parallel on one clock of whole seconds (game
// time); a slot whose time has run out delivers its result to the camp storage once.
class CraftSlotsController : public Engine::Component {
public:
    Engine::Signal<CraftSlotPtr> OnSlotsChanged;
    Engine::Signal<CraftSlotPtr> OnSlotCleared;
    Engine::Signal<CraftSlotPtr> OnSlotUnlocked;

    int AvailableSlotsCount() const;
    int OccupiedSlotsCount() const;
    bool IsFullOccupied() const { return OccupiedSlotsCount() == static_cast<int>(_craftSlots.size()); }
    const std::vector<CraftSlotPtr>& CraftSlots() const noexcept { return _craftSlots; }
    const InventoryPtr& CampStorage() const noexcept { return _campStorage; }

    // Takes the camp storage from the camp context and starts the clock.
    void OnStartGame();
    void OnStartGame(InventoryPtr campStorage);
    void OnFinishGame();

    void PassTimeToAllSlots(float seconds);
    void PassTime(const CraftSlotPtr& slot, float seconds);
    void CompleteCraft(const CraftSlotPtr& slot);
    void ClearSlot(const CraftSlotPtr& slot);
    bool HasFreeSlots(int count) const;
    // The first free available slot takes the recipe; without one nothing happens.
    void AddReceipt(const InventoryItemReceiptPtr& receipt);
    // Clears the first slot holding this very recipe object.
    void RemoveReceiptFromSlots(const InventoryItemReceiptPtr& receipt);
    void AddSlot(CraftSlotPtr slot);
    // Throws ArgumentOutOfRangeException for a bad index.
    const CraftSlotPtr& GetCraftSlot(int index) const;
    void SetSlotCount(int count) { UnlockSlotsTo(count); }
    void UnlockSlotsTo(int count);

    Corvel::Elements::Stopwatch& Stopwatch() noexcept { return _stopwatch; }

protected:
    void Update() override;

private:
    void OnSecondPassed() { PassTimeToAllSlots(1.0f); }

    Corvel::Elements::Stopwatch _stopwatch;
    std::vector<CraftSlotPtr> _craftSlots;
    InventoryPtr _campStorage;
    bool _isSubscribed = false;
};

} // namespace Game::Meta
