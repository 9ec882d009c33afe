#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Plugins/Corvel/Context/Systems/IUpdateSystem.h"

namespace Game::Meta::HeroUpgrades {
class HeroStatsController;
} // namespace Game::Meta::HeroUpgrades

namespace Game::Gameplay {

// The scene's hero roster, handed over by the heroes' save loader: answers roster questions,
// cools down the abilities of heroes in reserve every frame (as an update system of the gameplay
// context) and has the player spawner spawn the squad (one fixed hero in the camp). The roster
// object is the loader's, so what changes here is saved with the next game save.
class HeroesController : public Engine::Component, public virtual Corvel::Contexts::IUpdateSystem {
public:
    using HeroDataPtr = std::shared_ptr<HeroData>;

    const std::shared_ptr<Gameplay::HeroesData>& HeroesData() const noexcept { return _heroesData; }
    std::shared_ptr<Meta::HeroUpgrades::HeroStatsController> HeroStatsController() const { return _heroStatsController.lock(); }
    void SetHeroStatsController(const std::shared_ptr<Meta::HeroUpgrades::HeroStatsController>& controller) {
        _heroStatsController = controller;
    }

    // Keeps the roster and spawns the heroes.
    void SetData(std::shared_ptr<Gameplay::HeroesData> heroesData);
    // The squad in a mission; Roman alone, at the spawn point, in the camp.
    void Spawn();

    HeroDataPtr GetHeroData(const std::string& heroId) const;
    bool TryGetHeroData(const std::string& heroId, HeroDataPtr& heroData) const;
    // The first record in the squad at that index.
    bool TryGetHeroData(int squadIndex, HeroDataPtr& heroData) const;
    // The squad's ids ordered by squad index (equal indexes keep roster order).
    std::vector<std::string> GetDataSquadHeroes() const;
    // Unlocked heroes outside the squad, in roster order.
    std::vector<std::string> GetAvailableToSquadHeroes() const;
    // The unlocked record unlocked last (the first of equals), or null.
    HeroDataPtr GetLastUnlockedId() const;
    bool IsHeroUnlocked(const std::string& heroId) const;
    void AddHeroData(const HeroDataPtr& heroData);

    void SetActiveHero(const std::string& heroId);
    // Puts the hero into the squad and applies its record to its spawned entity.
    void SetSquadHero(const std::string& heroId);
    void SetAvailableHero(const std::string& heroId);
    void SetSquadIndex(const std::string& heroId, int index);
    void DisableAllInSquad();
    void SetupHeroesInSquad(const std::vector<std::string>& heroIds);

    // Ticks the ability cooldown of every unlocked hero that is not the active one.
    void Update(Corvel::Contexts::IContext& context, float deltaTime) override;

    static void Register(Engine::TypeBuilder<HeroesController> type);

private:
    std::shared_ptr<Gameplay::HeroesData> _heroesData = std::make_shared<Gameplay::HeroesData>();
    std::weak_ptr<Meta::HeroUpgrades::HeroStatsController> _heroStatsController;
};

} // namespace Game::Gameplay
