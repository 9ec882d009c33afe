#pragma once

#include <string>

#include "Game/Gameplay/Player/Weapon/GunDetailType.h"

namespace Game::Meta::HeroUpgrades {

// One gun detail of a hero's weapon in the save: which, in which slot, at which level.
struct HeroDetailSaveData {
    std::string Id;
    Gameplay::GunDetailType GunDetailType = Gameplay::GunDetailType::Barrel;
    int Level = 0;
};

} // namespace Game::Meta::HeroUpgrades
