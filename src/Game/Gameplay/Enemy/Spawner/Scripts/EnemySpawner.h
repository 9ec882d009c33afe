#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Subscription.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawnConfig.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"

namespace Engine {
class Transform;
namespace Rendering {
class Camera;
}
} // namespace Engine
namespace Corvel::Entities {
class SceneEntity;
}

namespace Game::Gameplay {

class EnemyService;

// The wave spawner: spawns its waves at its child points out of the camera's sight, each wave's
// countdown starting when few enough of its enemies are alive, and is cleared (scene event, quest
// task) when the last wave is dead. Data: "level", "spawnConfig",
// "locationEnemyWaveSpawnerConfigIndex", "useLocationEnemyConfigs", "onClear".
class EnemySpawner : public Engine::Component {
public:
    static constexpr int MIN_SPAWN_POINTS_TO_SORT = 3;
    static constexpr float BEST_SQR_DISTANCE = 10000.0f;

    EnemySpawner() : _timer(std::make_shared<Corvel::Elements::Timer>()) {}

    int WaveIndex() const noexcept { return _waveIndex; }
    int EnemiesCount() const noexcept { return _enemiesCount; }
    bool IsCleared = false;

    void ResetAndActivate();
    void OnStartGame();
    void Deactivate();
    void DeactivateEnable();
    void DelaySpawn(float seconds);
    void SelEnemyLevel(int level) { _level = level; }
    void AddListener_OnClear(const Engine::Action<>& action) { _onClear.AddListener(action); }
    void RemoveListener_OnClear(const Engine::Action<>& action) { _onClear.RemoveListener(action); }

    // The quest task: complete once cleared.
    bool IsComplete() const { return IsCleared; }
    void SetOnCompleteTaskAction(Engine::Action<> action) { _onCompleteTask = std::move(action); }
    std::shared_ptr<Engine::GameObject> GetSceneObject() { return GameObject(); }

    void SetSpawnConfig(std::shared_ptr<EnemySpawnConfig> config) { _spawnConfig = std::move(config); }
    const std::shared_ptr<Corvel::Elements::Timer>& Timer() const noexcept { return _timer; }

    // The chosen spawn points: out of sight, and of three or more the two nearest to the camera.
    const std::vector<std::shared_ptr<Engine::Transform>>& ChooseSpawnPoints();

    static void Register(Engine::TypeBuilder<EnemySpawner> type);

protected:
    void Update() override;

private:
    void AdvanceWave();
    void CheckCount();
    void OnCompletedTimer();
    void SpawnEnemy(const Engine::ObjectTemplate& enemyTemplate);
    void OnEnemyDeath();
    void OnSpawnedEnemyDeath(std::uint64_t life);
    int WavesCount() const;

    int _enemiesCount = 0;
    int _waveIndex = -1;
    int _level = 1;
    std::shared_ptr<EnemySpawnConfig> _spawnConfig;
    int _locationEnemyWaveSpawnerConfigIndex = 0;
    bool _useLocationEnemyConfigs = false;
    std::vector<std::shared_ptr<Engine::Transform>> _spawnPoints;
    std::vector<std::shared_ptr<Engine::Transform>> _availableSpawnPoints;
    std::shared_ptr<Corvel::Elements::Timer> _timer;
    std::weak_ptr<Engine::Rendering::Camera> _camera;
    std::optional<EnemyWave> _enemyWave;
    Engine::UI::UIEvent<> _onClear;
    std::weak_ptr<Engine::Transform> _container;
    std::shared_ptr<EnemyService> _enemyService;
    bool _init = false;
    bool _isEnable = true;
    Engine::Action<> _onCompleteTask;
    Engine::Tween _timerTween;
    // Ended on the enemy's first death: a pooled enemy lives again for whichever spawner takes it.
    struct EnemyLife {
        std::uint64_t id;
        Engine::Subscription onDeath;
    };
    std::vector<EnemyLife> _enemyLives;
    std::uint64_t _nextLife = 0;
    Engine::Subscription _onTimerCompleted;
};

} // namespace Game::Gameplay
