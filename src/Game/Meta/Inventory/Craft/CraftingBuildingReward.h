/*
 * Passes a reached building level on to the workshop, which extends its recipe list, and returns
 * the same stored display data whatever level is asked for.
 */
#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/IUpgradeReward.h"

namespace Game::Meta {

// The recipes of the reached workshop level.
class CraftingBuildingReward : public virtual IUpgradeReward {
public:
    void SetRewardMetaData(RewardMetaData data) { _rewardMetaData = std::move(data); }

    void OnLevelUp(int level) override;
    RewardMetaData GetMetaData(int) override { return _rewardMetaData; }

    static void Register(Engine::TypeBuilder<CraftingBuildingReward> type);

private:
    RewardMetaData _rewardMetaData;
};

} // namespace Game::Meta
