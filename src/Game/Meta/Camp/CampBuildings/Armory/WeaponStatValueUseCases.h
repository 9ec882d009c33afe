#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Gameplay/Player/Weapon/DetailStatInfo.h"

namespace Game::Meta {

class DetailData;

// Stat value texts and the weapon totals of a set of details.
class WeaponStatValueUseCases {
public:
    using Details = std::vector<std::shared_ptr<DetailData>>;

    WeaponStatValueUseCases() = delete;

    // Cut (not rounded) to one decimal; a percentage shows its change from 1; a prefix gives the
    // sign of the good direction.
    static std::string GetValue(const Gameplay::DetailStatInfo& info);
    // Each detail's first damage (or charging time) stat joins one stat: sums times products.
    static float CalculateDamage(const Details& details);
    static float CalculateChargingPeriod(const Details& details);
};

} // namespace Game::Meta
