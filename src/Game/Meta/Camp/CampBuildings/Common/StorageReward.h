#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Common/IUpgradeReward.h"

namespace Game::Meta {

// The storage's line in the upgrade window (the storage has no limit to raise).
class StorageReward : public virtual IUpgradeReward {
public:
    void OnLevelUp(int) override {}
    RewardMetaData GetMetaData(int) override { return _rewardMetaData; }

    void SetRewardMetaData(RewardMetaData data) { _rewardMetaData = std::move(data); }

    static void Register(Engine::TypeBuilder<StorageReward> type) {
        type.Field("rewardMetaData", &StorageReward::_rewardMetaData);
    }

private:
    RewardMetaData _rewardMetaData;
};

} // namespace Game::Meta
