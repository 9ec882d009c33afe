#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/IUpgradeReward.h"

namespace Game::Meta {

class HospitalBuildingModel;

// The infirmary's slot total from its level on (a total, not an increment).
class HospitalSlotReward : public virtual IUpgradeReward {
public:
    int SlotCount() const noexcept { return _slotCount; }
    void SetSlotCount(int count) noexcept { _slotCount = count; }
    void SetRewardMetaData(RewardMetaData data) { _rewardMetaData = std::move(data); }

    void OnLevelUp(int level) override;
    RewardMetaData GetMetaData(int level) override;

    static void Register(Engine::TypeBuilder<HospitalSlotReward> type);

private:
    int _slotCount = 1;
    RewardMetaData _rewardMetaData;
};

} // namespace Game::Meta
