#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Common/IUpgradeReward.h"

namespace Game::Meta {

// A line of text in the upgrade window; the level itself is the reward.
class BuildingUpgradeReward : public virtual IUpgradeReward {
public:
    void OnLevelUp(int) override {}
    RewardMetaData GetMetaData(int) override { return _rewardMetaData; }

    void SetRewardMetaData(RewardMetaData data) { _rewardMetaData = std::move(data); }

    static void Register(Engine::TypeBuilder<BuildingUpgradeReward> type) {
        type.Field("rewardMetaData", &BuildingUpgradeReward::_rewardMetaData);
    }

private:
    RewardMetaData _rewardMetaData;
};

} // namespace Game::Meta
