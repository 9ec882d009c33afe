#pragma once

#include <optional>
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
    // When the hero was first unlocked ("MM/dd/yyyy HH:mm:ss"); absent for a locked hero and in
    // records written before it was kept.
    std::optional<std::string> UnlockedTime;
};

} // namespace Game::Meta::HeroUpgrades
