#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Squad/BaseHeroAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroCommonStats.h"
#include "Game/Gameplay/Player/Squad/WeaponData.h"

namespace Game::Gameplay {

// One hero's saved record: squad membership, progress and health, ability values and gun.
class HeroData : public virtual Engine::Object {
public:
    using DateTime = std::chrono::sys_seconds;

    // The unlock time of a hero never unlocked: the first second of year 1.
    static constexpr DateTime MinDateTime() {
        return std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1};
    }

    std::string Id;
    bool InSquad = false;
    int SquadIndex = -1;
    bool IsActiveHero = false;
    DateTime UnlockedTime = MinDateTime();
    std::shared_ptr<HeroCommonStats> CommonStats = std::make_shared<HeroCommonStats>();
    std::shared_ptr<BaseHeroAbilityStats> AbilityStats;
    std::shared_ptr<Gameplay::WeaponData> WeaponData = std::make_shared<Gameplay::WeaponData>();

    bool IsUnlocked() const { return CommonStats && CommonStats->Rank->Value() > 0; }
};

} // namespace Game::Gameplay
