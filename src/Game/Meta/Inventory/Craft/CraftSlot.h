#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/Inventory/Craft/InventoryItemReceipt.h"

namespace Game::Meta {

// One craft slot: locked until the workshop reaches ConditionLevel; free or crafting a recipe.
class CraftSlot : public virtual Engine::Object {
public:
    bool IsAvailable() const noexcept { return _isAvailable; }
    void SetAvailable(bool available) noexcept { _isAvailable = available; }
    int ConditionLevel = 1;
    bool IsFree = true;
    InventoryItemReceiptPtr ItemReceipt;
    // May run below 0 for a moment before the slot completes.
    float RemainingTime = 0.0f;

    // Only on an available slot: the recipe at its full craft time.
    void SetReceipt(const InventoryItemReceiptPtr& receipt);
    void Clear();
    void CheckAvailable(int currentLevel) noexcept { _isAvailable = currentLevel >= ConditionLevel; }
    void OnTimePassed(float seconds) noexcept { RemainingTime -= seconds; }

private:
    bool _isAvailable = false;
};

using CraftSlotPtr = std::shared_ptr<CraftSlot>;

} // namespace Game::Meta
