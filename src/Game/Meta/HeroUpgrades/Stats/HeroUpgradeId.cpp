/*
 * Turns a stat id into text by using its number as an index into a table of names.
 */
#include "Game/Meta/HeroUpgrades/Stats/HeroUpgradeId.h"

#include <iterator>
#include <string>

namespace Game::Meta::HeroUpgrades {

const char* ToString(HeroUpgradeId id) {
    // The order must follow the enum's values: 5 gives "GrenadeDamage", so a new member needs its
    // name at its own index.
    static const char* const names[] = {"MaxHealth",     "Health",          "Speed",      "Level",
                                        "Rank",          "GrenadeDamage",   "AbilityRadius", "AbilityCooldown",
                                        "MolotovDamage", "MolotovDuration", "BurnDamage", "BurnDuration",
                                        "ElectricDamage", "AbilityDuration", "HealPercent"};
    const int index = static_cast<int>(id);
    if (index >= 0 && index < static_cast<int>(std::size(names))) return names[index];
    // The returned pointer refers to this buffer, which the next unknown id on the same thread
    // overwrites.
    static thread_local std::string number;
    number = std::to_string(index);
    return number.c_str();
}

} // namespace Game::Meta::HeroUpgrades
