/*
 * Waits until its spot comes into the camera's view, spawns one enemy there through the enemy
 * service, and reports completion once when that enemy's hit points run out. Start fetches the
 * camera and service, Update polls, and Spawn sets up the enemy and subscribes to its hit points.
 * OnDestroy ends that subscription.
 */
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyPlacer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/CameraUseCases.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyService.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;

void EnemyPlacer::Start() {
    _camera = Engine::Rendering::Camera::Main();
    if (auto context = Game::Core::Player::GameContext::Instance())
        _enemyService = Corvel::Contexts::GameContextAPI::GetEnemyService(*context);
}

void EnemyPlacer::Update() {
    if (_enemySpawned) return;
    // With an update rate of 10, nine frames are skipped and the tenth runs the view test.
    if (++_currentFrame < _updateRate) return;
    _currentFrame = 0;
    auto camera = _camera.lock();
    if (!camera) return;
    const Engine::Vector3 spot = Transform()->Position() + Engine::Vector3(0.0f, VIEW_HEIGHT, 0.0f);
    if (Game::Gameplay::CameraUseCases::IsSquareInCameraView(*camera, spot, VIEW_SIZE)) Spawn();
}

void EnemyPlacer::Spawn() {
    if (!_enemyService || !_enemy_Template) return;
    auto enemy = _enemyService->SpawnEnemy(*_enemy_Template, Transform()->Position(), Engine::Quaternion::Identity(),
                                           Transform()->Parent());
    // _enemySpawned is still false here, so a failed spawn is tried again at a later view test.
    if (!enemy) return;
    if (auto level = CoreAPI::GetLevel(*enemy)) level->SetValue(_level);
    if (!_lookRight) {
        if (auto visual = CoreAPI::GetVisualTransform(*enemy)) {
            // Negating x mirrors the visual and keeps its size: 1.5 becomes -1.5.
            Engine::Vector3 scale = visual->LocalScale();
            scale.x = -scale.x;
            visual->SetLocalScale(scale);
        }
    }
    if (auto radius = AIAPI::GetDetectRadius(*enemy)) radius->SetValue(_detectRadius);
    // The hook runs after level, facing and detect radius are set, so a derived placer can
    // override them.
    OnSpawnEnemy(*enemy);
    _spawnedEnemy = enemy;
    if (auto hitPoints = Corvel::Objects::LifeAPI::GetHitPoints(*enemy))
        hitPoints->Subscribe(Engine::Action<float>::Bind<&EnemyPlacer::OnHitPointsChanged>(this));
    _enemySpawned = true;
    // The placer is deactivated, not destroyed, so it can still receive the hit-point changes.
    GameObject()->SetActive(false);
}

void EnemyPlacer::OnHitPointsChanged(float hitPoints) {
    // The flag is set before the callback, so further changes at or below zero cannot complete the
    // task twice.
    if (hitPoints > 0.0f || _enemyIsDead) return;
    _enemyIsDead = true;
    if (_onCompleteTask) _onCompleteTask();
}

void EnemyPlacer::OnDestroy() {
    if (!_spawnedEnemy) return;
    // The subscription is bound to this object and must not outlive it.
    if (auto hitPoints = Corvel::Objects::LifeAPI::GetHitPoints(*_spawnedEnemy))
        hitPoints->Unsubscribe(Engine::Action<float>::Bind<&EnemyPlacer::OnHitPointsChanged>(this));
}

void EnemyPlacer::DestroySpawnedEnemy() {
    // Holding the pointer does not prove the enemy still exists in the engine, hence the extra
    // alive test.
    if (_spawnedEnemy && Engine::IsAlive(_spawnedEnemy.get()) && _enemyService) _enemyService->DespawnEnemy(_spawnedEnemy, 0.0f);
}

void EnemyPlacer::Register(Engine::TypeBuilder<EnemyPlacer> type) {
    type.Field("enemy_Template", &EnemyPlacer::_enemy_Template)
        .Field("level", &EnemyPlacer::_level)
        .Field("detectRadius", &EnemyPlacer::_detectRadius)
        .Field("lookRight", &EnemyPlacer::_lookRight)
        .Field("updateRate", &EnemyPlacer::_updateRate);
}

static const Engine::TypeRegistration<EnemyPlacer> s_type{"EnemyPlacer"};
