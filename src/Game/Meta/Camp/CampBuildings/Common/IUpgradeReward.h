#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Meta/Camp/CampBuildings/Common/RewardMetaData.h"

namespace Game::Meta {

// What reaching a building level gives; a kind is named by its data type in the level entry.
class IUpgradeReward : public virtual Engine::Object {
public:
    virtual void OnLevelUp(int level) = 0;
    virtual RewardMetaData GetMetaData(int level) = 0;
};

using IUpgradeRewardPtr = std::shared_ptr<IUpgradeReward>;

} // namespace Game::Meta
