/*
 * Runs a list of enemy waves, driven by two events: the timer running out and the death of a
 * spawned enemy. Activation makes the first wave current and tries to start its countdown; when
 * that ends, the wave's templates are spawned and the next wave becomes current. A death lowers
 * the number alive and asks CheckCount whether the current wave may begin counting. Once no wave
 * is left and no enemy is alive, the clear event and the quest callback fire. The state between
 * these steps lies in _enemyWave, _waveIndex and _enemiesCount.
 */
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawner.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/CameraUseCases.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/LocationEnemySpawnManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Utils/P.h"
#include "Modules/Extensions/TweenUseCases.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;

void EnemySpawner::Update() { _timer->Tick(Engine::Time::DeltaTime()); }

int EnemySpawner::WavesCount() const { return _spawnConfig ? static_cast<int>(_spawnConfig->Waves.size()) : 0; }

// The order matters: OnStartGame hooks up the timer and finds the service before a wave can spawn,
// and IsCleared is lowered before AdvanceWave, which may raise it again at once when there are no
// waves. The index starts at -1 because AdvanceWave increments first.
void EnemySpawner::ResetAndActivate() {
    if (!_isEnable) return;
    if (_useLocationEnemyConfigs) {
        auto manager = LocationEnemySpawnManager::Instance();
        if (manager)
            _spawnConfig = manager->EnemySpawnConfigs.at(static_cast<std::size_t>(_locationEnemyWaveSpawnerConfigIndex));
    }
    OnStartGame();
    IsCleared = false;
    _waveIndex = -1;
    AdvanceWave();
    CheckCount();
    P::Log(this, "ResetAndActivate " + GameObject()->Name());
}

void EnemySpawner::OnStartGame() {
    // The set-up is done once, so later activations do not subscribe to the timer a second time;
    // they also keep the child list gathered here.
    if (_init) return;
    _camera = Engine::Rendering::Camera::Main();
    _onTimerCompleted = Engine::Subscription::To(_timer->OnCompleted, Engine::Action<>::Bind<&EnemySpawner::OnCompletedTimer>(this));
    _init = true;
    if (auto context = Game::Core::Player::GameContext::Instance()) {
        _enemyService = GameContextAPI::GetEnemyService(*context);
        _container = GameContextAPI::GetEnemyContainer(*context);
    }
    _spawnPoints.clear();
    for (int i = 0; i < Transform()->ChildCount(); ++i) _spawnPoints.push_back(Transform()->GetChild(i));
}

void EnemySpawner::Deactivate() {
    P::Log(this, "Deactivated " + GameObject()->Name());
    _timerTween.Kill();
    _timer->StopAndReset();
}

// No method of this class raises _isEnable again, so ResetAndActivate does nothing from here on.
void EnemySpawner::DeactivateEnable() {
    Deactivate();
    _isEnable = false;
}

void EnemySpawner::DelaySpawn(float seconds) {
    // Only the latest delay stands, so Deactivate can stop it.
    _timerTween.Kill();
    _timerTween = Modules::Extensions::TweenUseCases::Timer(seconds)
                      .OnComplete(Engine::Action<>::Bind<&EnemySpawner::ResetAndActivate>(this))
                      .SetLink(GameObject());
}

// Makes the next wave current without starting its countdown. With two waves the index goes 0, 1,
// 2, and at 2 _enemyWave is emptied, which tells CheckCount and OnCompletedTimer that nothing is
// left to spawn.
void EnemySpawner::AdvanceWave() {
    ++_waveIndex;
    if (_waveIndex >= WavesCount()) {
        _enemyWave.reset();
        Deactivate();
        // No wave left and none of its enemies alive (no waves, or a last wave without templates):
        // cleared now, as after the death of the last enemy.
        if (_enemiesCount <= 0) {
            // The decrement in OnEnemyDeath takes this extra one back, so borrowing the death path
            // leaves the count unchanged.
            ++_enemiesCount;
            OnEnemyDeath();
        }
        return;
    }
    _enemyWave = _spawnConfig->Waves[static_cast<std::size_t>(_waveIndex)];
}

// Starts the current wave's countdown if few enough enemies live and none is running. With
// EnemiesCountToSpawn 1 and three alive, the first death leaves 2 and returns here; the second
// leaves 1 and starts the timer.
void EnemySpawner::CheckCount() {
    if (!_enemyWave || _enemiesCount > _enemyWave->EnemiesCountToSpawn || _timer->IsPlaying()) return;
    // Without a delay the wave spawns inside this call, so _enemyWave, _waveIndex and
    // _enemiesCount may have changed when the caller goes on.
    if (_enemyWave->SpawningTime == 0.0f) {
        OnCompletedTimer();
        return;
    }
    _timer->SetDuration(_enemyWave->SpawningTime);
    _timer->ResetAndStart();
}

void EnemySpawner::OnCompletedTimer() {
    if (!_enemyWave) return;
    const auto templates = _enemyWave->EnemyTemplates; // the wave advances below
    for (const auto& enemyTemplate : templates)
        if (enemyTemplate) SpawnEnemy(*enemyTemplate);
    AdvanceWave();
}

// Returns a reference to a member list that the next call overwrites. Without a camera no point
// counts as seen, so all non-null points are returned unsorted.
const std::vector<std::shared_ptr<Engine::Transform>>& EnemySpawner::ChooseSpawnPoints() {
    _availableSpawnPoints.clear();
    auto camera = _camera.lock();
    if (!camera) camera = Engine::Rendering::Camera::Main();
    for (const auto& point : _spawnPoints) {
        if (!point) continue;
        const Engine::Vector3 p = point->Position();
        // Four probes outline a body 2 units high and wide: for a point at (10, 0, 0) they are
        // (10, 0), (10, 2), (11, 1) and (9, 1). One visible probe rules the point out.
        const bool seen = camera && (CameraUseCases::IsPointInCameraView(*camera, p) ||
                                     CameraUseCases::IsPointInCameraView(*camera, p + Engine::Vector3(0, 2, 0)) ||
                                     CameraUseCases::IsPointInCameraView(*camera, p + Engine::Vector3(1, 1, 0)) ||
                                     CameraUseCases::IsPointInCameraView(*camera, p + Engine::Vector3(-1, 1, 0)));
        if (!seen) _availableSpawnPoints.push_back(point);
    }
    if (_availableSpawnPoints.size() < MIN_SPAWN_POINTS_TO_SORT || !camera) return _availableSpawnPoints;
    const Engine::Vector3 eye = camera->Transform()->Position();
    std::shared_ptr<Engine::Transform> first, second;
    // Squared distances avoid a root; 10000 means 100 units, and points well beyond that are not
    // picked, so the result can be empty. For 400, 100, 225 the first pair is 100 and 400, then
    // 225 replaces 400.
    float best = BEST_SQR_DISTANCE, secondBest = BEST_SQR_DISTANCE + 1.0f;
    for (const auto& point : _availableSpawnPoints) {
        const float d = (point->Position() - eye).SqrMagnitude();
        if (d < best) {
            second = first;
            secondBest = best;
            first = point;
            best = d;
        } else if (d < secondBest) {
            second = point;
            secondBest = d;
        }
    }
    _availableSpawnPoints.clear();
    if (first) _availableSpawnPoints.push_back(first);
    if (second) _availableSpawnPoints.push_back(second);
    return _availableSpawnPoints;
}

void EnemySpawner::SpawnEnemy(const Engine::ObjectTemplate& enemyTemplate) {
    const auto& points = ChooseSpawnPoints();
    std::shared_ptr<Engine::Transform> point;
    // Having no hidden point in reach does not cancel the spawn: the first child is used even if
    // it is in view. Only a spawner without children gives up.
    if (points.empty()) {
        P::LogError("Available spawn points is not exist");
        if (_spawnPoints.empty()) return;
        point = _spawnPoints[0];
    } else {
        point = points[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))];
    }
    if (!_enemyService) return;
    // A null container is allowed, as the service then falls back to its own.
    auto enemy = _enemyService->SpawnEnemy(enemyTemplate, point->Position(), Engine::Quaternion::Identity(), _container.lock());
    if (!enemy) return;
    if (_useLocationEnemyConfigs) {
        if (auto manager = LocationEnemySpawnManager::Instance()) _level = manager->GetRandomLevel();
    }
    if (auto level = Corvel::Objects::CoreAPI::GetLevel(*enemy)) level->SetValue(_level);
    if (auto death = Corvel::Objects::LifeAPI::GetDeathEvent(*enemy)) {
        // The enemy may outlive the spawner: held weakly.
        std::weak_ptr<EnemySpawner> self = std::dynamic_pointer_cast<EnemySpawner>(shared_from_this());
        // The id finds the entry again after other deaths have erased entries and shifted
        // positions in the vector.
        const std::uint64_t life = _nextLife++;
        _enemyLives.push_back({life, Engine::Subscription::To(death, Engine::Action<>([self, life] {
                                   if (auto spawner = Engine::AliveOrNull(self)) spawner->OnSpawnedEnemyDeath(life);
                               }))});
    }
    if (auto context = Game::Core::Player::GameContext::Instance()) {
        auto player = GameContextAPI::GetPlayer(*context);
        auto target = Corvel::Objects::AIAPI::GetTargetEntity(*enemy);
        if (player && player->Value() && target) target->SetValue(player->Value());
    }
    ++_enemiesCount;
}

void EnemySpawner::OnSpawnedEnemyDeath(std::uint64_t life) {
    const auto found = std::find_if(_enemyLives.begin(), _enemyLives.end(), [life](const EnemyLife& entry) { return entry.id == life; });
    if (found == _enemyLives.end()) return;
    _enemyLives.erase(found);
    OnEnemyDeath();
}

void EnemySpawner::OnEnemyDeath() {
    --_enemiesCount;
    const bool wasCleared = IsCleared;
    CheckCount();
    // A last wave spawned by CheckCount may have cleared the spawner already.
    if (IsCleared && !wasCleared) return;
    // Cleared needs all three: the index at the last wave or past it, no wave waiting to spawn,
    // and nobody alive.
    if (_waveIndex < WavesCount() - 1 || _enemyWave || _enemiesCount > 0) return;
    _onClear.Invoke();
    P::Log("Enemy spawner " + GameObject()->Name() + " on clear");
    if (!IsCleared) {
        P::Log("Enemy spawner " + GameObject()->Name() + " on completeTask");
        // Moved out before the call, so it runs once and a callback may set a new action without
        // having it wiped afterwards.
        auto onComplete = std::move(_onCompleteTask);
        _onCompleteTask = {};
        if (onComplete) onComplete();
    }
    IsCleared = true;
}

void EnemySpawner::Register(Engine::TypeBuilder<EnemySpawner> type) {
    type.Field("level", &EnemySpawner::_level)
        .Field("spawnConfig", &EnemySpawner::_spawnConfig)
        .Field("locationEnemyWaveSpawnerConfigIndex", &EnemySpawner::_locationEnemyWaveSpawnerConfigIndex)
        .Field("useLocationEnemyConfigs", &EnemySpawner::_useLocationEnemyConfigs)
        .Field("onClear", &EnemySpawner::_onClear);
}

// The wave and config types are defined wholly in headers, so they are registered here; a static
// in a header would be constructed once per including source file.
static const Engine::TypeRegistration<EnemySpawner> s_type{"Game::Gameplay::EnemySpawner"};
static const Engine::TypeRegistration<EnemyWave> s_wave{"Game::Gameplay::EnemyWave"};
static const Engine::TypeRegistration<EnemySpawnConfig> s_config{"Game::Gameplay::EnemySpawnConfig"};

} // namespace Game::Gameplay
