#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/Player/Squad/SquadHero.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay::CheckPoints {
class CheckPointsController;
} // namespace Game::Gameplay::CheckPoints

namespace Game::Gameplay {

class HeroesController;
class PlayerSpawner;

// The heroes of a mission in three slots; slot 0 holds the active hero, the player, and the
// others wait in reserve with their objects inactive. It hands the player over on a switch and
// when the active hero dies, keeps the hero records' squad places in step with the slots and
// revives the whole squad.
class Squad : public Engine::Component {
public:
    using SquadHeroPtr = std::shared_ptr<SquadHero>;
    using SwitchedHero = Engine::Action<int, SquadHeroPtr, SquadHeroPtr>;

    static constexpr int SQUAD_COUNT = 3;
    // Frames between a hand-over and the reload request of an empty magazine.
    static constexpr int RELOAD_DELAY_FRAMES = 3;
    // Set by the first revive and kept for the whole run: the ad revive is offered once.
    static inline bool s_IsRevive = false;

    // The active hero died and nobody in the squad is alive.
    Engine::Signal<> OnDeath;
    Engine::Signal<> OnRevive;
    Engine::Signal<int, std::string> OnHeroRemoved;
    Engine::Signal<int, std::string> OnHeroChanged;
    Engine::Signal<int, SquadHeroPtr> OnHeroDied;
    // (index given to the switch, previous slot-0 entry, new slot-0 entry)
    Engine::Signal<int, SquadHeroPtr, SquadHeroPtr> OnActiveHeroChanged;

    Squad();

    const std::array<SquadHeroPtr, SQUAD_COUNT>& SquadHeroes() const noexcept { return _squadHeroes; }

    void AddHero(const std::string& heroId, int index);
    bool TryAddHeroToFreeSlot(const std::string& heroId);
    void RemoveHero(int index);
    // Removes slots 2, 1 and 0.
    void Clear();
    void InsertHero(int index, const std::shared_ptr<Corvel::Entities::SceneEntity>& hero, const std::string& heroId);
    void SwitchHero(int index, const std::shared_ptr<Corvel::Entities::SceneEntity>& hero, const std::string& heroId);
    // Moves the squad place from one hero's record to another's and saves the game; the slots
    // stay as they are.
    void SwitchHeroData(const std::string& oldHeroId, const std::string& heroId, int index);
    void RemoveHeroFromSquadData(const std::string& heroId);

    bool TryGetHero(int index, SquadHeroPtr& squadHero) const;
    bool TryGetHero(const std::string& heroId, SquadHeroPtr& squadHero) const;
    std::vector<SquadHeroPtr> GetAllExistHeroes() const;
    static bool IsSquadHeroFree(const SquadHeroPtr& squadHero) { return !squadHero || squadHero->IsFree(); }
    static bool IsEmptyHero(const SquadHeroPtr& squadHero) { return !squadHero || squadHero->IsFree(); }
    // In the camp: Roman standing for the scene's player entity; elsewhere the slot-0 entry.
    SquadHeroPtr GetActiveHero() const;
    std::string GetActiveHeroId() const;
    // The active entry's id, without the camp rule.
    std::string ActiveHeroId() const;

    // Makes the slot's hero active (it must be alive); the previous one takes its slot.
    void SwitchHero(int index);
    void SwitchHero(const SquadHeroPtr& squadHero);
    void Revive();

    static void Register(Engine::TypeBuilder<Squad> type);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using PlayerVariable = Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;

    void InitHero(const SquadHeroPtr& squadHero);
    // An empty magazine asks for a reload a few frames after the hand-over.
    static void ReloadEmptyWeapon(const Corvel::Entities::IEntity& hero);
    void OnHeroDeath();
    Engine::Action<> DeathCallback() { return Engine::Action<>::Bind<&Squad::OnHeroDeath>(this); }
    void ListenToDeath(const std::shared_ptr<Corvel::Entities::IEntity>& player, bool listen);
    static bool IsAlive(const SquadHeroPtr& squadHero);

    std::array<SquadHeroPtr, SQUAD_COUNT> _squadHeroes{};
    std::shared_ptr<PlayerVariable> _player;
    std::shared_ptr<HeroesController> _heroesController;
    std::shared_ptr<PlayerSpawner> _playerSpawner;
    std::shared_ptr<CheckPoints::CheckPointsController> _checkPointsController;
    SquadHeroPtr _selectedSquadHero;
    Engine::Vector3 _lastPlayerPosition = Engine::Vector3::Zero();
    int _selectedIndex = 0;
    std::weak_ptr<Corvel::Entities::IEntity> _listenedPlayer;
};

} // namespace Game::Gameplay
