#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Corvel::Entities {
class IEntity;
}

namespace Game::Gameplay {
class HeroesData;
class SquadHero;
class WeaponData;
} // namespace Game::Gameplay

namespace Game::Meta {

class EntityStat;

// Turns the heroes' detail data into detail entities on their guns: the active hero's at game
// start and at every hero switch, a given weapon's for previews, and the current stat values into
// detail entities that already exist. Services come from the current scene's game context.
class GunDetailsApplier : public virtual Modules::Gameplay::IGameStartListener {
public:
    using EntityPtr = std::shared_ptr<Corvel::Entities::IEntity>;
    using Stats = std::vector<std::shared_ptr<EntityStat>>;

    void OnStartGame() override;

    static void ApplyDetailsToActiveHero();
    static void SetupDetailsHero(const std::shared_ptr<Gameplay::SquadHero>& squadHero);
    // Nothing for a hero the heroes controller does not know.
    static void SetupActualGun(const std::string& heroId, Corvel::Entities::IEntity& hero);
    static void SetupGunByHeroId(const std::string& heroId, const EntityPtr& weapon);
    // Leaves the weapon exactly the installed details that have a config, each carrying the hero's
    // stat values before it is installed.
    static void SetupGun(const Gameplay::WeaponData& weaponData, const EntityPtr& weapon);
    // Every stat whose ValueId the detail holds as a float variable takes the stat's value.
    static void ApplyDetailsStatToDetail(Corvel::Entities::IEntity& detail, const Stats& stats);
    // Values only: no detail entity is added or removed.
    static void ApplyDetailStatsToActiveHero();
    static void ApplyDetailsStatsToHero(const std::string& heroId, Corvel::Entities::IEntity& hero);
    // One new detail per configured detail of each hero's gun type, in the configuration's order.
    static void CreateDetailData(Gameplay::HeroesData& heroesData);
    // Re-binds the active hero's gun animator two frames later.
    static void UpdateAnimator();
    static void UpdateCurrentAnimator();

    static void Register(Engine::TypeBuilder<GunDetailsApplier> type) { (void)type; }
};

} // namespace Game::Meta
