#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine::Physics {
class Collider;
}
namespace Corvel::Entities {
class SceneEntity;
}

namespace Game::Gameplay {

class EnemySightReads;

// The static operations of enemies: the sight and sound searches, distance tests, the alert of
// other enemies, the scene search and the reset of a used enemy.
//
// Entities found through colliders are given in the scene entity's form (the SceneEntity of the
// collider's object, or of its proxy), the form the scene's player and targets take, so that
// finding the same entity again compares equal.
class EnemyUseCases final {
public:
    using EntityPtr = std::shared_ptr<Corvel::Entities::IEntity>;

    EnemyUseCases() = delete;

    // The sound search looks at this many colliders at most; the sight search at SIGHT_COLLIDERS_COUNT.
    static constexpr int FIND_COLLIDERS_COUNT = 80;
    static constexpr int SIGHT_COLLIDERS_COUNT = 20;

    // The nearest visible target in front of the enemy within its detection radius, else behind it
    // within its back radius.
    static bool TryFindNearTarget(const Corvel::Entities::IEntity& entity, EntityPtr& target);
    // The same search through values the caller keeps for this enemy (read again when they changed).
    static bool TryFindNearTarget(const Corvel::Entities::IEntity& entity, EnemySightReads& reads, EntityPtr& target);
    // The nearest collider on the view side (or level with the eye) whose own collider the sight line
    // meets first; of equally near ones the later reported wins.
    // `inSphere`, when given, receives the number of colliders of the mask in the sphere.
    static bool TryFindNearestTarget(Engine::Vector3 eye, Engine::Vector3 viewDirection, float radius, int layerMask,
                                     std::shared_ptr<Engine::Physics::Collider>& collider, int* inSphere = nullptr);
    // True when `collider` is not the first thing the ray from `eye` along `direction` meets within
    // `radius` on the mask (no hit counts as blocked).
    static bool HasWallToCollider(Engine::Vector3 eye, float radius, Engine::Vector3 direction,
                                  const Engine::Physics::Collider& collider, int layerMask);
    // The distinct entities with a collider in the sphere that the point can see ("MainWall", "Enemy"
    // and "EnemyBody" block the line).
    static std::vector<EntityPtr> FindAllSeeTarget(Engine::Vector3 position, float radius, int layerMask);

    // False for a missing or destroyed target; else whether the squared distance between the
    // entities' transforms is at most radius².
    static bool IsLessDistance(const Corvel::Entities::IEntity& entity, const EntityPtr& target, float radius);
    static bool CheckAttackDistance(const Corvel::Entities::IEntity& entity);
    static bool CheckDetectDistance(const Corvel::Entities::IEntity& entity);

    // Raises the notify action of every other enemy within the source's notify radius.
    static void NotifyOtherEnemies(const Corvel::Entities::IEntity& source, const EntityPtr& target);

    static void ChangeTargetEntity(Corvel::Entities::IEntity& entity, EntityPtr target);
    static void ChangeTargetToAttack(Corvel::Entities::IEntity& entity, EntityPtr target);
    static void StartAttack(Corvel::Entities::IEntity& entity, const EntityPtr& target);
    static bool SameSign(float a, float b);
    static bool IsPointInCone(Engine::Vector3 point, Engine::Vector3 apex, Engine::Vector3 direction, float angle);

    // Every active scene entity of the loaded scenes whose object has the tag "Enemy".
    static std::vector<std::shared_ptr<Corvel::Entities::SceneEntity>> FindAllEnemiesOnScene();

    // Return a used enemy to its starting state.
    static void ResetStats(Corvel::Entities::IEntity& entity);
    static void ResetHitPoints(Corvel::Entities::IEntity& entity);
    static void ResetBodyHitPoints(Corvel::Entities::IEntity& entity);
    // The bones back to their rest pose; 2 s later the animator restarts from its default state.
    static void ResetBones(Corvel::Entities::IEntity& entity);

    // The entity a collider stands for: its object's scene-entity proxy's source, else its scene entity.
    static EntityPtr GetEntity(const Engine::Physics::Collider& collider);
    // The scene-entity form of an entity: the SceneEntity owning it when there is one, else itself.
    static EntityPtr Identity(const EntityPtr& entity);

    // Layer masks of the searches.
    static int EnemyMask();         // "Enemy", "EnemyBody"
    static int PlayerWallMask();    // "Default", "MainWall", "Player"
    static int EnemyWallMask();     // "MainWall", "Enemy", "EnemyBody"
};

} // namespace Game::Gameplay
