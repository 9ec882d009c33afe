#pragma once

namespace Game::Meta::HeroUpgrades {

// The hero stats that upgrades raise; hero data maps each to an entity key.
enum class HeroUpgradeId : int {
    MaxHealth = 0,
    Health = 1,
    Speed = 2,
    Level = 3,
    Rank = 4,
    GrenadeDamage = 5,
    AbilityRadius = 6,
    AbilityCooldown = 7,
    MolotovDamage = 8,
    MolotovDuration = 9,
    BurnDamage = 10,
    BurnDuration = 11,
    ElectricDamage = 12,
    AbilityDuration = 13,
    HealPercent = 14,
};

// The member's name ("MaxHealth"); the number for a value that is none of them.
const char* ToString(HeroUpgradeId id);

} // namespace Game::Meta::HeroUpgrades
