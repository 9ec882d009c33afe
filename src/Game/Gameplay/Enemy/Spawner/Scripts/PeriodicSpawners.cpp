/*
 * Runs two spawners as coroutines, each started from Start. One draws a random budget and spends
 * it on weighted table entries, one per frame; the other waits a period, checks its cap and asks
 * the enemy service for one enemy, over and over. Both fetch the enemy service from the game
 * context once, as the first step of their routine, and keep it in a member that their helper
 * methods read.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/ByWeightEnemySpawner.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyPlacer.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/LocationEnemySpawnManager.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/LoopEnemySpawner.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Utils/P.h"
#include "Game/Utils/Raycast_SM.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

using Corvel::Contexts::GameContextAPI;

namespace {

std::shared_ptr<Game::Gameplay::EnemyService> SceneEnemyService() {
    auto context = Game::Core::Player::GameContext::Instance();
    return context ? GameContextAPI::GetEnemyService(*context) : nullptr;
}

} // namespace

// --- ByWeightEnemySpawner

void ByWeightEnemySpawner::Start() { StartRoutine(Spawn()); }

Engine::Routine ByWeightEnemySpawner::Spawn() {
    _enemyService = SceneEnemyService();
    // The budget may be overdrawn by the last entry: with 10 to spend and costs of 4 it goes 6, 2,
    // -2, which makes three spawns.
    float budget = Engine::Random::Range(_minTotalCost, _maxTotalCost);
    if (_useLocationEnemyConfigs) {
        // The manager's shared table replaces the one set in the data; without a manager the
        // latter stays in use. at() throws for an index outside the list, and a negative index
        // becomes a huge one and throws too.
        if (auto manager = LocationEnemySpawnManager::Instance())
            _enemyWeightsConfig = manager->EnemyWeightsConfigs.at(static_cast<std::size_t>(_locationEnemyWeightsConfigIndex));
        else
            Game::P::LogError("Can't find LocationEnemySpawnManager.Instance!!!");
    }
    while (budget > 0.0f) {
        // Giving up the frame before each draw spreads the spawns out. The table is tested after
        // the wait because it may have changed meanwhile.
        co_await Engine::NextFrame();
        if (!_enemyWeightsConfig || _enemyWeightsConfig->EnemyWeights.empty()) co_return;
        const EnemyWeight* weight = _enemyWeightsConfig->GetRandomEnemy();
        if (!weight) co_return;
        // A table made in code skips the load's check; an entry that costs nothing would spawn for ever.
        if (!(weight->Cost > 0.0f)) {
            Game::P::LogError(fmt::format("Enemy weight cost {0} is not above 0: the spawner stops", weight->Cost));
            co_return;
        }
        // Paid before the spawn and whatever its outcome, so the loop still ends when SpawnPlacer
        // returns without placing anything.
        budget -= weight->Cost;
        SpawnPlacer(*weight);
    }
}

void ByWeightEnemySpawner::SpawnPlacer(const EnemyWeight& weight) {
    const int children = Transform()->ChildCount();
    if (children == 0 || !weight.EnemyPlacer) return;
    // The integer Range leaves out its upper bound, so with 3 children the index is 0, 1 or 2.
    Engine::Vector3 position = Transform()->GetChild(Engine::Random::Range(0, children))->Position();
    // The two offsets are drawn separately, so the points fill a square with sides of twice the
    // radius, not a circle: with a radius of 3 a corner lies about 4.2 away.
    position.x += Engine::Random::Range(-_spawnRadius, _spawnRadius);
    position.z += Engine::Random::Range(-_spawnRadius, _spawnRadius);
    // Lifted first so that the downward ray starts above the ground it has to find.
    position.y += RAY_HEIGHT;
    const Engine::Vector3 ground = ZARN::StaticMethods::Raycast_SM::GetRaycastHitPosition(position, Engine::Vector3::Down(), RAY_LENGTH, 0.0f);
    std::shared_ptr<Engine::GameObject> copy;
    {
        Engine::ConstructionScope scope; // placed before its own start
        copy = weight.EnemyPlacer->Instantiate(_enemyService ? _enemyService->Container() : nullptr);
        if (copy) copy->Transform()->SetPosition(ground);
    }
    if (!copy) return;
    auto placer = copy->GetComponent<EnemyPlacer>();
    auto manager = LocationEnemySpawnManager::Instance();
    // Drawn anew for each placer, after the construction scope has closed. Without a manager the
    // placer keeps the level it has.
    if (placer && manager) placer->ChangeLevel(manager->GetRandomLevel());
}

void ByWeightEnemySpawner::Register(Engine::TypeBuilder<ByWeightEnemySpawner> type) {
    type.Field("minTotalCost", &ByWeightEnemySpawner::_minTotalCost)
        .Field("maxTotalCost", &ByWeightEnemySpawner::_maxTotalCost)
        .Field("enemyWeightsConfig", &ByWeightEnemySpawner::_enemyWeightsConfig)
        .Field("locationEnemyWeightsConfigIndex", &ByWeightEnemySpawner::_locationEnemyWeightsConfigIndex)
        .Field("useLocationEnemyConfigs", &ByWeightEnemySpawner::_useLocationEnemyConfigs)
        .Field("spawnRadius", &ByWeightEnemySpawner::_spawnRadius);
}

static const Engine::TypeRegistration<ByWeightEnemySpawner> s_byWeight{"ByWeightEnemySpawner"};

// --- LoopEnemySpawner

namespace Game::Gameplay {

void LoopEnemySpawner::Start() { StartRoutine(Loop()); }

// Replaces whatever points the list held, including those from the data. The points are held
// weakly, so a child destroyed later only costs the loop the period in which it is picked.
void LoopEnemySpawner::FindSpawnPoints() {
    _spawnPoints.clear();
    for (int i = 0; i < Transform()->ChildCount(); ++i) _spawnPoints.push_back(Transform()->GetChild(i));
}

Engine::Routine LoopEnemySpawner::Loop() {
    _enemyService = SceneEnemyService();
    while (true) {
        if (_isPause) {
            // Without this wait a paused loop would spin without ever handing control back.
            co_await Engine::NextFrame();
            continue;
        }
        // isPause is read before the wait, so a pause set during a period takes hold once that
        // period has run out.
        co_await Engine::WaitForSeconds(_spawnPeriod);
        if (_spawnPoints.empty() || !_template || !_enemyService) continue;
        // This call also drops dead entries from _spawned, which keeps the list from growing for
        // as long as the loop runs.
        if (AliveEnemiesCount() >= _maxAliveEnemies) continue;
        auto point = _spawnPoints[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_spawnPoints.size())))].lock();
        if (!point) continue;
        auto enemy = _enemyService->SpawnEnemy(*_template, point->Position(), point->Rotation());
        if (!enemy) continue;
        _spawned.push_back(enemy);
        if (auto context = Game::Core::Player::GameContext::Instance()) {
            auto player = GameContextAPI::GetPlayer(*context);
            auto target = Corvel::Objects::AIAPI::GetTargetEntity(*enemy);
            // The new enemy gets the player as its target at once, provided that the context, the
            // player and the target slot all exist.
            if (player && player->Value() && target) target->SetValue(player->Value());
        }
    }
}

int LoopEnemySpawner::AliveEnemiesCount() {
    if (!_enemyService) return 0;
    const auto& active = _enemyService->ActiveEnemies();
    // Counting and pruning are one step: an entry goes when its object is gone or has left the
    // active set, and what remains is the count. A dropped enemy is not counted again unless this
    // spawner spawns it anew.
    std::erase_if(_spawned, [&active](const std::weak_ptr<Corvel::Entities::IEntity>& spawned) {
        const auto enemy = spawned.lock();
        return !enemy || std::find(active.begin(), active.end(), enemy) == active.end();
    });
    return static_cast<int>(_spawned.size());
}

void LoopEnemySpawner::Register(Engine::TypeBuilder<LoopEnemySpawner> type) {
    type.Field("template", &LoopEnemySpawner::_template)
        .Field("spawnPoints", &LoopEnemySpawner::_spawnPoints)
        .Field("spawnPeriod", &LoopEnemySpawner::_spawnPeriod)
        .Field("isPause", &LoopEnemySpawner::_isPause)
        .Field("maxAliveEnemies", &LoopEnemySpawner::_maxAliveEnemies);
}

static const Engine::TypeRegistration<LoopEnemySpawner> s_loop{"Game::Gameplay::LoopEnemySpawner"};

} // namespace Game::Gameplay
