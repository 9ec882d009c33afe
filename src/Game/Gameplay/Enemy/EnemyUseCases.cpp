/*
 * Finds the entities around a point that no wall hides from it. The physics query yields
 * colliders, each is tested for a wall, and the survivors are mapped to entities and stripped of
 * repeats. Nothing is kept between calls.
 */
#include "Game/Gameplay/Enemy/EnemyUseCases.h"

#include <algorithm>
#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"

namespace Game::Gameplay {
namespace {

std::shared_ptr<Corvel::Entities::IEntity> EntityOf(const Engine::Physics::Collider& collider) {
    const auto object = collider.GameObject();
    if (!object) return nullptr;
    // The proxy takes precedence, but one without a source does not end the search: the scene
    // entity on the same object is tried next.
    if (auto proxy = object->GetComponent<Corvel::Entities::SceneEntityProxy>()) {
        if (const auto& source = proxy->Source()) return source->Source();
    }
    if (auto sceneEntity = object->GetComponent<Corvel::Entities::SceneEntity>()) return sceneEntity->Source();
    return nullptr;
}

bool BehindWall(Engine::Vector3 position, Engine::Vector3 target, int wallMask) {
    const Engine::Vector3 toTarget = target - position;
    const float distance = toTarget.Magnitude();
    // Without a wall layer nothing can hide the target, and at zero distance there is no
    // direction; returning here also keeps the division below from dividing by zero.
    if (wallMask == 0 || distance <= 0.0f) return false;
    return Engine::Physics::Raycast(position, toTarget / distance, distance, wallMask,
                                    Engine::Physics::QueryTriggerInteraction::Ignore);
}

} // namespace

std::vector<std::shared_ptr<Corvel::Entities::IEntity>> EnemyUseCases::FindAllSeeTarget(Engine::Vector3 position,
                                                                                        float radius, int layerMask) {
    // The fixed buffer caps the query: with 100 colliders in range, at most 80 are examined.
    std::array<std::shared_ptr<Engine::Physics::Collider>, FIND_COLLIDERS_COUNT> colliders;
    const int count = Engine::Physics::OverlapSphere(position, radius, colliders, layerMask);
    const int wallMask = Engine::LayerMask::GetMask({"MainWall"});
    std::vector<std::shared_ptr<Corvel::Entities::IEntity>> seen;
    for (int i = 0; i < count; ++i) {
        const auto& collider = colliders[static_cast<std::size_t>(i)];
        // The ray aims at the collider's transform position, not its nearest surface.
        if (!collider || BehindWall(position, collider->Transform()->Position(), wallMask)) continue;
        auto entity = EntityOf(*collider);
        // An entity with two colliders is added once, and one unhidden collider is enough.
        if (entity && std::find(seen.begin(), seen.end(), entity) == seen.end()) seen.push_back(std::move(entity));
    }
    return seen;
}

int EnemyUseCases::EnemyMask() { return Engine::LayerMask::GetMask({"Enemy", "EnemyBody"}); }

} // namespace Game::Gameplay
