#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HeroSlot.h"

namespace Game::Meta {

// The infirmary's healing slots and the queue of injured heroes waiting for them, most injured
// first. A hero is at most in one place: the queue or one slot.
class HospitalBuildingModel : public virtual Engine::Object {
public:
    using HeroDataPtr = std::shared_ptr<Gameplay::HeroData>;

    Engine::Signal<HeroSlotPtr, HeroDataPtr> OnHealSlotChanged;
    Engine::Signal<const std::vector<HeroDataPtr>&> OnQueueChanged;
    Engine::Signal<HeroSlotPtr> OnHeroSlotAdded;
    Engine::Signal<HeroSlotPtr> OnHealSlotUnlocked;
    Engine::Signal<HeroSlotPtr> OnSlotFullHeal;

    const std::vector<HeroSlotPtr>& HealingSlots() const noexcept { return _healingSlots; }
    const std::vector<HeroDataPtr>& HeroQueue() const noexcept { return _heroHeroQueue; }
    int AvailableSlotsCount() const;
    int OccupiedHeroSlotsCount() const;
    bool IsFullOccupied() const { return OccupiedHeroSlotsCount() == AvailableSlotsCount(); }
    float HealPerMinute() const noexcept { return _healPerMinute; }
    float HealPerSecond() const noexcept { return _healPerMinute / 60.0f; }
    bool IsEnable() const noexcept { return _isEnable; }

    // One slot per HospitalSlotReward count of every level entry, usable from that entry's level.
    void InitSlots(const BuildingUpgradeConfig& upgradeConfig, int infirmaryLevel);
    HeroSlotPtr CreatSlot(int conditionLevel, int infirmaryLevel);
    void AddSlot(const HeroSlotPtr& slot);
    // count is the total the infirmary has from conditionLevel on.
    void SetSlotCount(int count, int conditionLevel, int infirmaryLevel);
    void CheckAvailableSlots(int level);
    void UnlockSlotsTo(int count);

    // Ignores locked, healthy, queued and placed heroes; refuses one without a max-health stat.
    void AddToQueue(const HeroDataPtr& heroData);
    void SortQueue();
    void MoveHeroesToSlots();

    // Heals in steps that end at each completion, handing a freed slot to the queue at once.
    void PassTime(float seconds);
    void PassTimeToAllSlots(float seconds);
    void Heal(const HeroSlotPtr& slot, float seconds);
    bool TryGetMinHealingTimeInSlots(float& seconds) const;
    void ClearSlot(const HeroSlotPtr& slot);
    void ClearSlot(int index);

    void SetHealPerMinute(float value);
    void SetHealPerSecond(float value);
    void Enable() noexcept { _isEnable = true; }
    void Disable() noexcept { _isEnable = false; }

    // Checked access: a bad index throws Engine::ArgumentOutOfRangeException.
    HeroSlotPtr GetHealingSlot(int index) const;
    HeroDataPtr GetSlotData(int index) const;
    HeroDataPtr GetHeroByQueueIndex(int index) const;

private:
    bool IsInQueue(const HeroDataPtr& hero) const;
    bool IsInSlot(const HeroDataPtr& hero) const;
    // Slots whose hero has no max-health stat can never finish: they are cleared, logged once.
    void ClearHeroesWithoutMaxHealth();

    float _healPerMinute = 0.0f;
    bool _isEnable = true;
    std::vector<HeroDataPtr> _heroHeroQueue;
    std::vector<HeroSlotPtr> _healingSlots;
};

using HospitalBuildingModelPtr = std::shared_ptr<HospitalBuildingModel>;

} // namespace Game::Meta
