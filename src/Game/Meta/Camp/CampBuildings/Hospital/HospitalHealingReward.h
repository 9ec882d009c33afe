#pragma once

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/IUpgradeReward.h"

namespace Game::Meta {

// The infirmary's heal rate in hit points per minute from its level on.
class HospitalHealingReward : public virtual IUpgradeReward {
public:
    float HealPerMinute() const noexcept { return _healPerMinute; }
    void SetHealPerMinute(float value) noexcept { _healPerMinute = value; }
    void SetRewardMetaData(RewardMetaData data) { _rewardMetaData = std::move(data); }

    void OnLevelUp(int level) override;
    RewardMetaData GetMetaData(int level) override;

    static void Register(Engine::TypeBuilder<HospitalHealingReward> type);

private:
    float _healPerMinute = 1.0f;
    RewardMetaData _rewardMetaData;
};

} // namespace Game::Meta
