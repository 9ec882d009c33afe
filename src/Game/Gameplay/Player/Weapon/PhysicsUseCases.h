#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/QueryTriggerInteraction.h"
#include "Engine/Physics/RaycastHit.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine::Physics {
class BoxCollider;
class Collider;
} // namespace Engine::Physics

namespace Game::Gameplay {

// Overlap queries that answer with entities. The entity of a collider is the one its behaviours
// receive: the source of its object's scene-entity proxy, else its object's scene entity. Results
// keep the order the colliders were met in, each entity once.
class PhysicsUseCases {
public:
    PhysicsUseCases() = delete;

    using EntityPtr = Corvel::Entities::EntityPtr;
    using ColliderPtr = std::shared_ptr<Engine::Physics::Collider>;
    using EntityColliders = std::vector<std::pair<EntityPtr, ColliderPtr>>;

    // At most this many colliders are looked at by a sphere or cube overlap.
    static constexpr int FindCollidersCount = 80;
    // ... and by a box-collider overlap.
    static constexpr int BOX_COLLIDERS_COUNT = 20;

    static std::vector<EntityPtr> OverlapSphereUniqueEntities(Engine::Vector3 origin, float radius, int layerMask,
                                                              Engine::Physics::QueryTriggerInteraction triggers);
    // An axis-aligned box standing on origin: centre origin + (0, 0.5, 0), half extents
    // (side / 2, 0.5, side / 2).
    static std::vector<EntityPtr> OverlapBoxUniqueEntities(Engine::Vector3 origin, float boxSideSize, int layerMask,
                                                           Engine::Physics::QueryTriggerInteraction triggers);
    static std::vector<EntityPtr> GetUniqueEntity(std::span<const ColliderPtr> colliders, int count);
    // The entity of one collider, or null.
    static EntityPtr GetEntity(const Engine::Physics::Collider& collider);

    // The colliders in the box collider's world box (its position plus centre, half its size, no
    // rotation).
    static std::vector<ColliderPtr> FindOverlappingColliders(const Engine::Physics::BoxCollider& box, int layerMask);
    // The first collider of each entity in the same box; a proxy's entity is tried first, then, when
    // there is no proxy or its entity is listed already, the collider's own scene entity.
    static EntityColliders FindEntityOverlappingColliders(const Engine::Physics::BoxCollider& box, int layerMask);

    // Straight down without a length limit, from position + (0.2, 0.2, 0.2).
    static bool RayCastDown(Engine::Vector3 position, int layerMask, Engine::Physics::RaycastHit& hit);

    // Debug drawing of an overlap box (centre, half extents, orientation, colour) goes to the drawer
    // a drawing tool installs; without one (headless) nothing is drawn.
    using OverlapBoxDrawer = Engine::Action<Engine::Vector3, Engine::Vector3, Engine::Quaternion, Engine::Color>;
    static void SetDebugDrawer(OverlapBoxDrawer drawer);
    static void DebugDrawOverlapBox(Engine::Vector3 center, Engine::Vector3 halfExtents, Engine::Quaternion orientation, Engine::Color color);
};

} // namespace Game::Gameplay
