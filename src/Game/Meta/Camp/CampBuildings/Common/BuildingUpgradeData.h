#pragma once

#include <string>

namespace Game::Meta {

// One building in "BuildingUpgradesData": its upgrade level and both countdowns.
struct BuildingUpgradeData {
    std::string Id;
    int Level = 0;
    float Duration = 0.0f;
    float RemainingTime = 0.0f;
    bool IsUpgrading = false;
    float AdsDuration = 0.0f;
    float AdsRemainingTime = 0.0f;
};

} // namespace Game::Meta
