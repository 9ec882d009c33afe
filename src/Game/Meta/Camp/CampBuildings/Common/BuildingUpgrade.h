#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeLevelCondition.h"

namespace Game::Meta {

class BuildingUpgradeConfig;

// One building's upgrade level, from 0 (not built) to MaxLevel.
class BuildingUpgrade : public virtual Engine::Object {
public:
    explicit BuildingUpgrade(const BuildingUpgradeConfig& config);

    const std::string& Id() const noexcept { return _id; }
    int Level() const noexcept { return _level; }
    int MaxLevel() const noexcept { return static_cast<int>(_levelConditions.size()); }
    bool IsMaxLevel() const noexcept { return _level >= MaxLevel(); }
    // The entry of the step being built; at the maximum level the last one.
    // Engine::InvalidOperationException "No item in conditions" when there is none.
    const BuildingUpgradeLevelCondition& LevelCondition() const;
    const std::vector<BuildingUpgradeLevelCondition>& LevelConditions() const noexcept { return _levelConditions; }

    // Sets the level; above 0 the rewards of that level run.
    void SetupLevel(int level);
    void LevelUp();
    // The rewards of entry level - 1 alone, with level as their argument.
    void LevelUpReward(int level);

private:
    std::string _id;
    std::vector<BuildingUpgradeLevelCondition> _levelConditions;
    int _level = 0;
};

} // namespace Game::Meta
