/*
 * Keeps the list of auto-aim points and picks the one the gun should turn to. Targets are held
 * weakly, so every search locks each entry and passes over those that are gone or inactive.
 * GetRotationToNearestTarget builds on GetNearestTargetPosition and turns its world position into
 * a screen direction, with the zero vector as the shared sign for no target.
 */
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Utils/Raycast_SM.h"

void AutoAimObjectsManager::AddAutoAimObjects(const std::shared_ptr<Engine::Transform>& autoAimObject) {
    _autoAimObjects.push_back(autoAimObject);
}

void AutoAimObjectsManager::RemoveAutoAimObjects(const std::shared_ptr<Engine::Transform>& autoAimObject) {
    // A gone target reads as null, so removing null drops the first such entry.
    for (auto it = _autoAimObjects.begin(); it != _autoAimObjects.end(); ++it) {
        if (it->lock() != autoAimObject) continue;
        _autoAimObjects.erase(it);
        return;
    }
}

Engine::Vector3 AutoAimObjectsManager::GetNearestTargetPosition(Engine::Vector3 gunAimPosition) const {
    std::shared_ptr<Engine::Transform> best;
    for (std::size_t i = 0; i < _autoAimObjects.size(); ++i) {
        const auto target = _autoAimObjects[i].lock();
        if (!Engine::IsAlive(target)) continue;
        const auto object = target->GameObject();
        if (!object || !object->ActiveInHierarchy()) continue;
        const Engine::Vector3 position = target->Position();
        // The z and x limits are tested separately and y has none. With the default distance of
        // 7.5, a target 7 away in x and 20 in y still passes, while one 3.4 away in z is dropped.
        if (std::fabs(gunAimPosition.z - position.z) > AIM_DEPTH) continue;
        if (std::fabs(gunAimPosition.x - position.x) > _aimDistance) continue;
        const Engine::Vector3 d = position - gunAimPosition;
        // The range is the full distance to the target, so a wall standing behind it does not
        // count.
        const auto wall = ZARN::StaticMethods::Raycast_SM::GetRaycastHit(gunAimPosition, d, d.Magnitude(), _checkMainWalls_LayerMask, 0.0f);
        if (wall.collider) continue;
        // Squared lengths order the same way as lengths and need no root: an offset of (3, 4, 0)
        // gives 25 and beats (6, 0, 0) with 36. The strict comparison keeps the earlier registered
        // target on a tie.
        if (!best || d.SqrMagnitude() < (best->Position() - gunAimPosition).SqrMagnitude()) best = target;
    }
    return best ? best->Position() : Engine::Vector3::Zero();
}

Engine::Vector3 AutoAimObjectsManager::GetRotationToNearestTarget(Engine::Vector3 gunAimPosition) const {
    const Engine::Vector3 target = GetNearestTargetPosition(gunAimPosition);
    if (target == Engine::Vector3::Zero()) return Engine::Vector3::Zero();
    const auto camera = Engine::Rendering::Camera::Main();
    if (!camera) return Engine::Vector3::Zero();
    // For screen points (400, 300) for the gun and (700, 700) for the target at equal depth, the
    // difference (300, 400, 0) becomes (0.6, 0.8, 0).
    return (camera->WorldToScreenPoint(target) - camera->WorldToScreenPoint(gunAimPosition)).Normalized();
}

void AutoAimObjectsManager::Register(Engine::TypeBuilder<AutoAimObjectsManager> type) {
    type.Field("checkMainWalls_LayerMask", &AutoAimObjectsManager::_checkMainWalls_LayerMask)
        .Field("autoAimObjects", &AutoAimObjectsManager::_autoAimObjects)
        .Field("aimDistance", &AutoAimObjectsManager::_aimDistance);
}

static const Engine::TypeRegistration<AutoAimObjectsManager> s_type{"AutoAimObjectsManager"};
