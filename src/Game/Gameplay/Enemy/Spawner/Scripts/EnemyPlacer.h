#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Rendering {
class Camera;
}
namespace Corvel::Entities {
class SceneEntity;
}
namespace Game::Gameplay {
class EnemyService;
}

// A marker that spawns its enemy once its spot comes into the camera's view (tested every
// updateRate-th frame), gives it its level, facing and detection radius, then deactivates itself;
// as a quest task it completes when that enemy's hit points first reach 0. One subclass per
// species. Data: "enemy_Template", "level", "detectRadius", "lookRight", "updateRate".
class EnemyPlacer : public Engine::Component {
public:
    static constexpr float VIEW_HEIGHT = 2.0f;
    static constexpr float VIEW_SIZE = 4.0f;

    virtual bool IsComplete() const { return _enemyIsDead; }
    virtual void SetOnCompleteTaskAction(Engine::Action<> action) { _onCompleteTask = std::move(action); }
    virtual std::shared_ptr<Engine::GameObject> GetSceneObject() { return GameObject(); }

    void ChangeLevel(int level) { _level = level; }
    int Level() const noexcept { return _level; }
    float DetectRadius() const noexcept { return _detectRadius; }
    void DestroySpawnedEnemy();
    const std::shared_ptr<Corvel::Entities::SceneEntity>& SpawnedEnemy() const noexcept { return _spawnedEnemy; }
    bool EnemySpawned() const noexcept { return _enemySpawned; }

    void SetEnemyTemplate(std::shared_ptr<Engine::ObjectTemplate> enemyTemplate) { _enemy_Template = std::move(enemyTemplate); }
    void SetLookRight(bool lookRight) { _lookRight = lookRight; }
    void SetDetectRadius(float radius) { _detectRadius = radius; }

    static void Register(Engine::TypeBuilder<EnemyPlacer> type);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The species hook, once, right after the base has set the enemy up.
    virtual void OnSpawnEnemy(Corvel::Entities::SceneEntity& enemy) = 0;

    std::shared_ptr<Engine::ObjectTemplate> _enemy_Template;
    int _level = 1;
    float _detectRadius = 1.0f;
    bool _lookRight = true;

private:
    void Spawn();
    void OnHitPointsChanged(float hitPoints);

    std::shared_ptr<Corvel::Entities::SceneEntity> _spawnedEnemy;
    std::weak_ptr<Engine::Rendering::Camera> _camera;
    int _updateRate = 5;
    int _currentFrame = 0;
    bool _enemySpawned = false;
    std::shared_ptr<Game::Gameplay::EnemyService> _enemyService;
    Engine::Action<> _onCompleteTask;
    bool _enemyIsDead = false;
};
