#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroUpgradeId.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Meta::HeroUpgrades {
class HeroStat;
} // namespace Game::Meta::HeroUpgrades

namespace Game::Gameplay {

// A hero's progress and health between missions, and its upgradeable stats.
class HeroCommonStats : public virtual Engine::Object {
public:
    using HeroStatPtr = std::shared_ptr<Meta::HeroUpgrades::HeroStat>;
    using HeroUpgradeId = Meta::HeroUpgrades::HeroUpgradeId;

    // Below this share of the maximum a hero cannot go into battle.
    static constexpr float MIN_BATTLE_HIT_POINTS_RATIO = 0.2f;

    std::shared_ptr<Corvel::Elements::ReactiveInt> Rank = std::make_shared<Corvel::Elements::ReactiveInt>(0);
    std::shared_ptr<Corvel::Elements::ReactiveInt> Cards = std::make_shared<Corvel::Elements::ReactiveInt>(0);
    std::shared_ptr<Corvel::Elements::ReactiveInt> Level = std::make_shared<Corvel::Elements::ReactiveInt>(1);
    std::shared_ptr<Corvel::Elements::ReactiveInt> Exp = std::make_shared<Corvel::Elements::ReactiveInt>(0);
    std::shared_ptr<Corvel::Elements::ReactiveFloat> HitPoints = std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f);
    std::vector<HeroStatPtr> Stats;
    bool IsHealing = false;

    // Appends, unless a stat with the id is there (logged as an error).
    void AddStat(const HeroStatPtr& stat);
    // The first stat with the id; null and an error log when there is none.
    HeroStatPtr GetStat(HeroUpgradeId id) const;
    bool TryGetStat(HeroUpgradeId id, HeroStatPtr& stat) const;
    // The MaxHealth stat; an error log when it is missing.
    bool TryGetMaxHitPoints(HeroStatPtr& stat) const;

    // Against the MaxHealth stat's value; without that stat: false, 0, 1 and false.
    bool IsMaxHitPoints() const;
    float GetHitPointsRatio() const;
    float GetDeltaMaxHp() const;
    bool CanUseInBattle() const;
    // Heals (or hurts, for a negative amount) within 0 and the maximum.
    void AddHitPoints(float heal);

    // Applies every stat to the hero entity, in list order.
    void ApplyStats(Corvel::Entities::IEntity& hero) const;

private:
    bool TryGetMaxValue(float& max) const;
};

} // namespace Game::Gameplay
