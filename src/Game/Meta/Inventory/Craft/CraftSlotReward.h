#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/IUpgradeReward.h"

namespace Game::Meta {

// The workshop's number of craft slots from this level on (a total, not an increment).
class CraftSlotReward : public virtual IUpgradeReward {
public:
    int SlotCount() const noexcept { return _slotCount; }
    void SetSlotCount(int count) noexcept { _slotCount = count; }
    void SetRewardMetaData(RewardMetaData data) { _rewardMetaData = std::move(data); }

    void OnLevelUp(int level) override;
    // The unlocked slots now against this total.
    RewardMetaData GetMetaData(int level) override;

    static void Register(Engine::TypeBuilder<CraftSlotReward> type);

private:
    int _slotCount = 1;
    RewardMetaData _rewardMetaData;
};

} // namespace Game::Meta
