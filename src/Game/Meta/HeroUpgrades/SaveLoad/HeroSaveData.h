#pragma once

#include <string>

#include "Game/Meta/HeroUpgrades/SaveLoad/WeaponSaveData.h"

namespace Game::Meta::HeroUpgrades {

// One hero in the save.
struct HeroSaveData {
    std::string HeroID;
    bool InSquad = false;
    int SquadIndex = -1;
    int Level = 0;
    int Exp = 0;
    // 0 = locked.
    int Rank = 0;
    int Cards = 0;
    float HitPoints = 0.0f;
    bool IsHealing = false;
    HeroUpgrades::WeaponSaveData WeaponSaveData;
};

} // namespace Game::Meta::HeroUpgrades
