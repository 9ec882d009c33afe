#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Corvel::Entities {
class IEntity;
class SceneEntity;
} // namespace Corvel::Entities

namespace Game::Gameplay {
class HeroData;
class HeroesController;
class Squad;
} // namespace Game::Gameplay

namespace Game::Meta::HeroUpgrades {

class IHeroAbilityStatsApplier;

// Pushes hero records into the live heroes: maximum and current hit points, then every stat.
// In the camp the only live hero is the scene's player, who always stands for Roman; in a
// mission they are the squad's slots.
class HeroStatsController : public Engine::Component {
public:
    using AbilityStatsAppliers = std::map<std::string, std::shared_ptr<IHeroAbilityStatsApplier>>;

    // Holds Roman's ability applier under his id.
    HeroStatsController();

    using HeroDataPtr = std::shared_ptr<Gameplay::HeroData>;

    void OnStartGame();
    // Every record of the roster onto its live heroes.
    void UpdateStats();
    // One record onto its live heroes (null does nothing).
    void ApplyStats(Gameplay::HeroData& heroData);
    void ApplyStats(const HeroDataPtr& heroData) {
        if (heroData) ApplyStats(*heroData);
    }
    // One record onto one hero; a record at 0 hit points (a hero that died) gets 1.
    void ApplyStats(Corvel::Entities::IEntity& hero, Gameplay::HeroData& heroData);
    // After a level or rank change: raises the hit points by what the maximum rose above the
    // hit points before the change, then applies the record.
    void FillHitPoints(Gameplay::HeroData& heroData, float lastMaxHitPoints);
    bool IsMaxHitPoints(Corvel::Entities::IEntity& hero) const;
    void ApplyMaxHitPoints(Gameplay::HeroData& heroData, Corvel::Entities::IEntity& hero);
    // The record to full health, and Roman's live player with it.
    void ApplyHitPointsToMax(Gameplay::HeroData& heroData);

    void SetHeroesController(const std::shared_ptr<Gameplay::HeroesController>& controller) { _heroesController = controller; }
    void SetSquad(const std::shared_ptr<Gameplay::Squad>& squad) { _squad = squad; }

    // The ability appliers by hero id; no flow uses them yet.
    const AbilityStatsAppliers& GetAbilityStatsAppliers() const { return _abilityStatsAppliers; }

    static void Register(Engine::TypeBuilder<HeroStatsController> type);

private:
    std::weak_ptr<Gameplay::HeroesController> _heroesController;
    std::weak_ptr<Gameplay::Squad> _squad;
    AbilityStatsAppliers _abilityStatsAppliers;
};

} // namespace Game::Meta::HeroUpgrades
