/*
 * Looks stats up by id in a plain list and measures the hero's hit points against the MaxHealth
 * stat. The health questions and healing go through TryGetMaxValue, so a missing stat is logged in
 * one place and each caller picks its own fallback.
 */
#include "Game/Gameplay/Player/Squad/HeroCommonStats.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

void HeroCommonStats::AddStat(const HeroStatPtr& stat) {
    if (!stat) return;
    // The id must stay unique, because lookups stop at the first match and would hide a second
    // one.
    for (const auto& existing : Stats)
        if (existing && existing->ValueId() == stat->ValueId()) {
            P::LogError(fmt::format("You try to add exist hero stat {0}", Meta::HeroUpgrades::ToString(stat->ValueId())));
            return;
        }
    Stats.push_back(stat);
}

HeroCommonStats::HeroStatPtr HeroCommonStats::GetStat(HeroUpgradeId id) const {
    HeroStatPtr stat;
    if (TryGetStat(id, stat)) return stat;
    P::LogError(fmt::format("You get not exist stat {0}", Meta::HeroUpgrades::ToString(id)));
    return nullptr;
}

bool HeroCommonStats::TryGetStat(HeroUpgradeId id, HeroStatPtr& stat) const {
    for (const auto& existing : Stats)
        if (existing && existing->ValueId() == id) {
            stat = existing;
            return true;
        }
    // Cleared on a miss, so the caller does not go on with a stat from an earlier lookup.
    stat = nullptr;
    return false;
}

bool HeroCommonStats::TryGetMaxHitPoints(HeroStatPtr& stat) const {
    if (TryGetStat(HeroUpgradeId::MaxHealth, stat)) return true;
    P::LogError("Cannot find maxHealth in stats");
    return false;
}

bool HeroCommonStats::TryGetMaxValue(float& max) const {
    HeroStatPtr stat;
    if (!TryGetMaxHitPoints(stat)) return false;
    // Read afresh on each call, so a raised maximum counts at once.
    max = stat->Stat()->Value();
    return true;
}

bool HeroCommonStats::IsMaxHitPoints() const {
    float max = 0.0f;
    // At or above, because the maximum can fall below the hit points already held.
    return TryGetMaxValue(max) && HitPoints->Value() >= max;
}

float HeroCommonStats::GetHitPointsRatio() const {
    float max = 0.0f;
    return TryGetMaxValue(max) ? HitPoints->Value() / max : 0.0f;
}

float HeroCommonStats::GetDeltaMaxHp() const {
    float max = 0.0f;
    return TryGetMaxValue(max) ? max - HitPoints->Value() : 1.0f;
}

bool HeroCommonStats::CanUseInBattle() const {
    float max = 0.0f;
    // With a maximum of 100, 25 hit points give 0.25 and pass, while 19 give 0.19 and do not.
    return TryGetMaxValue(max) && HitPoints->Value() / max >= MIN_BATTLE_HIT_POINTS_RATIO;
}

void HeroCommonStats::AddHitPoints(float heal) {
    float max = 0.0f;
    if (!TryGetMaxValue(max)) return;
    // With a maximum of 100, 90 healed by 30 stops at 100, and 10 hurt by 30 stops at 0.
    HitPoints->SetValue(std::clamp(HitPoints->Value() + heal, 0.0f, max));
}

void HeroCommonStats::ApplyStats(Corvel::Entities::IEntity& hero) const {
    for (const auto& stat : Stats)
        if (stat) stat->ApplyStat(hero);
}

} // namespace Game::Gameplay
