#pragma once

#include <vector>

#include "Game/Meta/HeroUpgrades/SaveLoad/HeroSaveData.h"

namespace Game::Meta::HeroUpgrades {

// The hero roster in game.save ("HeroesSaveData"), one entry per hero in roster order.
struct HeroesSaveData {
    std::vector<HeroSaveData> DataList;
};

} // namespace Game::Meta::HeroUpgrades
