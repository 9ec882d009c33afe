#pragma once

#include <vector>

#include "Game/Meta/HeroUpgrades/SaveLoad/HeroDetailSaveData.h"

namespace Game::Meta::HeroUpgrades {

// A hero's gun details in the save: every known detail with its level, and the installed ones.
struct WeaponSaveData {
    std::vector<HeroDetailSaveData> AllDetails;
    std::vector<HeroDetailSaveData> InstalledGunDetails;
};

} // namespace Game::Meta::HeroUpgrades
