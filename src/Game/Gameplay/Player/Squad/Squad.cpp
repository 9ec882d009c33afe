/*
 * Keeps three hero slots and the player hand-over between them. AddHero has the spawner make the
 * entity and RemoveHero destroys it; both keep the hero record's InSquad and SquadIndex in line
 * with the slot and then raise an event. A switch swaps the chosen entry into slot 0, and InitHero
 * passes on the player variable, position, camera and death subscription. That subscription leads
 * back here: OnHeroDeath switches to the first living hero or raises OnDeath. The spawner and the
 * controller are fetched in Start, so AddHero has no effect before it.
 */
#include "Game/Gameplay/Player/Squad/Squad.h"

#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroUseCases.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/Weapon/WeaponUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"

namespace Game::Gameplay {

using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using CoreAPI = Corvel::Objects::CoreAPI;
using LifeAPI = Corvel::Objects::LifeAPI;
using GameContextAPI = Corvel::Contexts::GameContextAPI;

namespace {

constexpr float ZERO_POSITION_SQR = 1e-10f;

bool IsSlot(int index) { return index >= 0 && index < Squad::SQUAD_COUNT; }

// The object is reached through SceneEntity, so an entity that fails the cast or has no object is
// skipped.
void SetObjectActive(const IEntity* entity, bool active)
{
    if (auto sceneEntity = SceneEntity::Cast(entity))
        if (auto object = sceneEntity->GameObject()) object->SetActive(active);
}

} // namespace

Squad::Squad() { _squadHeroes.fill(nullptr); }

void Squad::Awake() { _squadHeroes.fill(nullptr); }

void Squad::Start()
{
    // Each dependency is fetched on its own, and a missing one leaves its pointer null; the
    // methods below test these pointers before they use them.
    auto context = Core::Player::GameContext::Instance();
    if (!context) return;
    GameContextAPI::TryGetPlayer(*context, _player);
    Corvel::Contexts::HeroesContextAPI::TryGetHeroesController(*context, _heroesController);
    GameContextAPI::TryGetPlayerSpawner(*context, _playerSpawner);
    GameContextAPI::TryGetCheckPointsController(*context, _checkPointsController);
}

void Squad::OnDestroy()
{
    // The heroes may outlive the squad by a frame; they must not call back into it.
    if (auto listened = _listenedPlayer.lock()) ListenToDeath(listened, false);
}

// Slots

void Squad::AddHero(const std::string& heroId, int index)
{
    if (!IsSlot(index)) return;
    // The same hero in the same slot stays as it is: no second spawn and no event.
    if (_squadHeroes[index] && _squadHeroes[index]->Id == heroId) return;

    // Later sources override earlier ones: the spawn point, then an activated checkpoint, then the
    // place of the last removed hero. With a spawn point at (0, 0, 5), a checkpoint at (10, 0, 0)
    // and a hero removed at (12, 0, 3), the new hero appears at (12, 0, 3).
    Engine::Vector3 position = Engine::Vector3::Zero();
    if (_playerSpawner)
        if (auto spawnPoint = _playerSpawner->SpawnPoint()) position = spawnPoint->Position();
    if (_checkPointsController && _checkPointsController->IsActivateAnyCheckPoint())
        position = _checkPointsController->GetCheckPointPosition();
    if (_lastPlayerPosition.SqrMagnitude() >= ZERO_POSITION_SQR) position = _lastPlayerPosition;

    if (!_playerSpawner) return;
    auto hero = _playerSpawner->Spawn(heroId, index, position);
    if (!hero) return;

    if (_heroesController) {
        if (auto heroData = _heroesController->GetHeroData(heroId)) {
            std::shared_ptr<Corvel::Elements::Timer> timer;
            // Ties the record to the timer of the entity just spawned; a record used in an earlier
            // spawn may still hold that entity's timer.
            if (heroData->AbilityStats && Corvel::Objects::AbilitiyAPI::TryGetAbilityReloadTimer(*hero, timer) && timer)
                heroData->AbilityStats->ReloadTimer = timer;
            heroData->InSquad = true;
            heroData->SquadIndex = index;
        }
    }

    // The slot is filled before the event, so a listener that reads the slots finds the new hero
    // there.
    _squadHeroes[index] = std::make_shared<SquadHero>(heroId, hero);
    if (_heroesController) _heroesController->SetSquadHero(heroId);
    OnHeroChanged.Invoke(index, heroId);
}

bool Squad::TryAddHeroToFreeSlot(const std::string& heroId)
{
    // Lowest index first: with slot 0 taken and slots 1 and 2 free, the hero goes to slot 1.
    for (int i = 0; i < SQUAD_COUNT; ++i) {
        if (!IsSquadHeroFree(_squadHeroes[i])) continue;
        AddHero(heroId, i);
        return true;
    }
    return false;
}

void Squad::RemoveHero(int index)
{
    if (!IsSlot(index) || IsEmptyHero(_squadHeroes[index])) return;
    // Holds the entry to the end, because the slot is emptied before OnHeroRemoved is raised with
    // its id.
    SquadHeroPtr removed = _squadHeroes[index];
    if (removed->Hero) {
        // Read while the object still exists; AddHero puts the next hero where this one stood.
        if (auto transform = CoreAPI::GetTransform(*removed->Hero)) _lastPlayerPosition = transform->Position();
    }
    if (_heroesController) {
        if (auto heroData = _heroesController->GetHeroData(removed->Id)) {
            heroData->InSquad = false;
            // -1 marks a record without a squad place; real places run from 0 to 2.
            heroData->SquadIndex = -1;
        }
    }
    if (removed->Hero && removed->Hero->GameObject()) Engine::Destroy(removed->Hero->GameObject());
    if (_heroesController) _heroesController->SetAvailableHero(removed->Id);
    _squadHeroes[index] = nullptr;
    OnHeroRemoved.Invoke(index, removed->Id);
}

void Squad::Clear()
{
    // Slot 0 goes last, so the position kept for the next spawn is that of the active hero if the
    // slot is filled.
    for (int i = SQUAD_COUNT - 1; i >= 0; --i) RemoveHero(i);
}

void Squad::InsertHero(int index, const std::shared_ptr<SceneEntity>&, const std::string& heroId)
{
    if (!IsSlot(index)) return;
    if (!_squadHeroes[index]) AddHero(heroId, index);
    OnHeroChanged.Invoke(index, heroId);
}

void Squad::SwitchHero(int index, const std::shared_ptr<SceneEntity>& hero, const std::string& heroId)
{
    // The slot has to be emptied first, since InsertHero adds a hero only to an empty one.
    RemoveHero(index);
    InsertHero(index, hero, heroId);
}

void Squad::SwitchHeroData(const std::string& oldHeroId, const std::string& heroId, int index)
{
    // The old record is released before the new one is written. When both ids are the same, the
    // second write wins and the hero keeps the place.
    if (_heroesController) {
        if (auto oldData = _heroesController->GetHeroData(oldHeroId)) {
            oldData->InSquad = false;
            oldData->SquadIndex = -1;
        }
        if (auto newData = _heroesController->GetHeroData(heroId)) {
            newData->SquadIndex = index;
            newData->InSquad = true;
        }
    }
    App::SaveSystem::AppSaver::Save();
}

void Squad::RemoveHeroFromSquadData(const std::string& heroId)
{
    if (!_heroesController) return;
    if (auto heroData = _heroesController->GetHeroData(heroId)) {
        heroData->InSquad = false;
        heroData->SquadIndex = -1;
    }
}

// Queries

bool Squad::TryGetHero(int index, SquadHeroPtr& squadHero) const
{
    // An index outside 0 to 2 gives null. An entry without an entity is still handed out, but the
    // result is false.
    squadHero = IsSlot(index) ? _squadHeroes[index] : nullptr;
    return squadHero && squadHero->Hero;
}

bool Squad::TryGetHero(const std::string& heroId, SquadHeroPtr& squadHero) const
{
    for (const auto& entry : _squadHeroes) {
        // The id alone decides here, so unlike with the index overload the entry's Hero may be
        // null.
        if (entry && entry->Id == heroId) {
            squadHero = entry;
            return true;
        }
    }
    squadHero = nullptr;
    return false;
}

std::vector<Squad::SquadHeroPtr> Squad::GetAllExistHeroes() const
{
    std::vector<SquadHeroPtr> heroes;
    for (const auto& entry : _squadHeroes)
        if (entry && entry->Hero) heroes.push_back(entry);
    return heroes;
}

Squad::SquadHeroPtr Squad::GetActiveHero() const
{
    if (!App::LoadSceneService::IsCampScene()) return _selectedSquadHero;
    std::shared_ptr<SceneEntity> player;
    if (_player) SceneEntity::Cast(_player->Value(), player);
    // Built anew on each call, so it is no slot's entry and cannot be matched to one by pointer.
    return std::make_shared<SquadHero>(HeroesId::Roman, player);
}

std::string Squad::GetActiveHeroId() const
{
    if (App::LoadSceneService::IsCampScene()) return HeroesId::Roman;
    return ActiveHeroId();
}

// Empty until the first successful switch, the one place that sets _selectedSquadHero.
std::string Squad::ActiveHeroId() const { return _selectedSquadHero ? _selectedSquadHero->Id : std::string(); }

// Switching and life

bool Squad::IsAlive(const SquadHeroPtr& squadHero)
{
    if (!squadHero || !squadHero->Hero) return false;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> isDead;
    // A hero whose death flag cannot be read counts as not alive and so cannot be switched to.
    return LifeAPI::TryGetIsDead(*squadHero->Hero, isDead) && isDead && !isDead->Value();
}

void Squad::SwitchHero(int index)
{
    if (!IsSlot(index) || !IsAlive(_squadHeroes[index])) return;
    SquadHeroPtr previous = _squadHeroes[0];
    // With heroes A, B, C and index 2, the slots become C, B, A. Index 0 moves nothing, but the
    // hand-over below still runs.
    std::swap(_squadHeroes[0], _squadHeroes[index]);
    _selectedSquadHero = _squadHeroes[0];
    _selectedIndex = index;
    // Slots and selection are final before InitHero changes the player variable, so code reacting
    // to that change sees the new active hero.
    InitHero(_selectedSquadHero);
    if (_heroesController) _heroesController->SetActiveHero(_selectedSquadHero->Id);
    OnActiveHeroChanged.Invoke(index, previous, _selectedSquadHero);
}

void Squad::SwitchHero(const SquadHeroPtr& squadHero)
{
    if (!squadHero) return;
    for (int i = 0; i < SQUAD_COUNT; ++i) {
        // Entries are compared by pointer; one that is not in a slot leads to no switch.
        if (_squadHeroes[i] == squadHero) {
            SwitchHero(i);
            return;
        }
    }
}

void Squad::ListenToDeath(const std::shared_ptr<IEntity>& player, bool listen)
{
    if (!player) return;
    auto deathAction = LifeAPI::GetDeathAction(*player);
    if (!deathAction) return;
    if (listen) {
        // The callback is built anew for subscribing and unsubscribing, from the same method and
        // object, so that the two match.
        deathAction->Subscribe(DeathCallback());
        _listenedPlayer = player;
    } else {
        deathAction->Unsubscribe(DeathCallback());
        // Forgotten only if it is the entity being dropped, so that OnDestroy can still leave
        // another one that is listened to.
        if (_listenedPlayer.lock() == player) _listenedPlayer.reset();
    }
}

void Squad::InitHero(const SquadHeroPtr& squadHero)
{
    const std::shared_ptr<SceneEntity>& hero = squadHero->Hero;
    std::shared_ptr<IEntity> current = _player ? _player->Value() : nullptr;

    std::shared_ptr<SceneEntity> currentSceneEntity;
    // Dropped before the player changes, so that a hero put in reserve no longer reports its death
    // here.
    if (SceneEntity::Cast(current, currentSceneEntity)) ListenToDeath(current, false);

    // Position and visual scale are read from the old hero now and applied further down. If either
    // transform is missing, the new hero keeps its own.
    bool handOver = false;
    Engine::Vector3 position;
    Engine::Vector3 visualScale;
    if (current) {
        auto transform = CoreAPI::GetTransform(*current);
        auto visual = CoreAPI::GetVisualTransform(*current);
        if (transform && visual) {
            position = transform->Position();
            visualScale = visual->LocalScale();
            handOver = true;
        }
        // The old hero goes off before the new one goes on; when both are the same hero, this
        // order leaves it active.
        SetObjectActive(current.get(), false);
    }

    if (_player) _player->SetValue(hero);

    if (handOver) {
        if (auto visual = CoreAPI::GetVisualTransform(*hero)) visual->SetLocalScale(visualScale);
        if (auto transform = CoreAPI::GetTransform(*hero)) transform->SetPosition(position);
    }
    // Activated after the move, so the hero does not show up at its former place first.
    SetObjectActive(hero.get(), true);

    HeroUseCases::PointCamera(*hero);
    Meta::GunDetailsApplier::ApplyDetailsToActiveHero();
    Meta::GunDetailsApplier::UpdateAnimator();
    ReloadEmptyWeapon(*hero);

    ListenToDeath(hero, true);
}

void Squad::ReloadEmptyWeapon(const IEntity& hero)
{
    auto weaponValue = Corvel::Objects::WeaponAPI::GetWeapon(hero);
    std::shared_ptr<IEntity> weapon = weaponValue ? weaponValue->Value() : nullptr;
    if (!weapon || WeaponUseCases::HasPatrons(*weapon)) return;
    // Held weakly over the wait: a weapon that is gone after the three frames is not reloaded.
    std::weak_ptr<IEntity> weakWeapon = weapon;
    ZARN::StaticMethods::RoutineHelper::WaitForFrame(
        [weakWeapon] {
            auto target = weakWeapon.lock();
            if (!target) return;
            if (auto reload = Corvel::Objects::WeaponAPI::GetReloadAction(*target)) reload->Invoke();
        },
        RELOAD_DELAY_FRAMES);
}

void Squad::OnHeroDeath()
{
    // Raised before a replacement is sought, while the selection is still the hero that died.
    OnHeroDied.Invoke(_selectedIndex, _selectedSquadHero);
    for (int i = 0; i < SQUAD_COUNT; ++i) {
        // With slots 0 and 1 dead and slot 2 alive, the switch goes to 2 and OnDeath is not
        // raised.
        if (IsEmptyHero(_squadHeroes[i]) || !IsAlive(_squadHeroes[i])) continue;
        SwitchHero(i);
        return;
    }
    OnDeath.Invoke();
}

void Squad::Revive()
{
    s_IsRevive = true;
    for (const auto& entry : _squadHeroes) {
        if (IsEmptyHero(entry) || !entry->Hero) continue;
        auto hitPoints = LifeAPI::GetHitPoints(*entry->Hero);
        auto maxHitPoints = LifeAPI::GetMaxHitPoints(*entry->Hero);
        // Half the maximum as a whole number: 150 gives 75. It is set before the revive action, so
        // whoever reacts to that finds the hero with hit points.
        if (hitPoints && maxHitPoints)
            hitPoints->SetValue(static_cast<float>(Engine::Mathf::RoundToInt(maxHitPoints->Value() * 0.5f)));
        if (auto revive = LifeAPI::GetReviveAction(*entry->Hero)) revive->Invoke();
    }
    OnRevive.Invoke();
}

void Squad::Register(Engine::TypeBuilder<Squad>) {}

static const Engine::TypeRegistration<Squad> s_type{"Game::Gameplay::Squad"};

} // namespace Game::Gameplay
