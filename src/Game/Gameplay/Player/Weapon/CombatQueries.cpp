/*
 * Answers the spatial questions of combat: which layers count, which colliders a shape overlaps
 * and which entities they belong to. The overlap queries fill a static buffer, copy what they need
 * into a returned vector and empty the buffer before returning. The kick builds on this: it reads
 * its settings from an entity, gathers the entities in a sphere and invokes the push action of
 * those that have one. The kept masks and buffers are shared without locks, so calls must stay on
 * one thread.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "Engine/Core/Transform.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Gameplay/Player/Weapon/LayerMaskUseCases.h"
#include "Game/Gameplay/Player/Weapon/MeleeUseCases.h"
#include "Game/Gameplay/Player/Weapon/PhysicsUseCases.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"

namespace Game::Gameplay {

using Corvel::Entities::SceneEntity;
using Corvel::Entities::SceneEntityProxy;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::MeleeAPI;
using Engine::Physics::Collider;

namespace {

// A mask by layer names, looked up again only after the layer table changed: every sight search
// asks for one. Main thread only, like the searches.
struct KeptMask {
    unsigned version = 0;
    int mask = 0;
};

// The names are not compared with those of the earlier call, so each set of names needs a KeptMask
// of its own. With version 3 kept and the table still at 3 the stored mask is returned; once the
// table reaches 4 the names are looked up again.
int Kept(KeptMask& kept, std::initializer_list<std::string_view> names) {
    const unsigned version = Engine::Layers::Version();
    if (kept.version != version) {
        kept.mask = Engine::LayerMask::GetMask(names);
        kept.version = version;
    }
    return kept.mask;
}

} // namespace

int LayerMaskUseCases::EnemyMask() {
    static KeptMask kept;
    return Kept(kept, {"Enemy", "EnemyBody"});
}
int LayerMaskUseCases::EnemyWallMask() {
    static KeptMask kept;
    return Kept(kept, {"MainWall", "Enemy", "EnemyBody"});
}
int LayerMaskUseCases::PlayerWallMask() {
    static KeptMask kept;
    return Kept(kept, {"Default", "MainWall", "Player"});
}

void LayerMaskUseCases::ChangeLayerRecursively(Engine::GameObject& object, int layer) {
    // The walk covers the object's own transform and those below it; a transform whose game object
    // is gone is passed over.
    object.Transform()->WalkDepthFirst([layer](Engine::Transform& transform) {
        if (auto owner = transform.GameObject()) owner->SetLayer(layer);
    });
}

namespace {

// One buffer per capacity, emptied after each query so it holds no colliders between queries.
template <std::size_t N>
struct ColliderBuffer {
    std::array<PhysicsUseCases::ColliderPtr, N> colliders;
    int count = 0;
    ~ColliderBuffer() = default;
    // Resets just the first count slots, so count must hold the number the last query filled.
    // Without this the shared pointers would keep destroyed objects' colliders in memory until a
    // later query overwrote them.
    void Clear() {
        for (int i = 0; i < count; ++i) colliders[static_cast<std::size_t>(i)].reset();
        count = 0;
    }
};

// Shared by the sphere and box entity queries, so one must finish with the buffer before another
// starts. Its capacity also caps the colliders a query can report.
ColliderBuffer<PhysicsUseCases::FindCollidersCount>& OverlapBuffer() {
    static ColliderBuffer<PhysicsUseCases::FindCollidersCount> buffer;
    return buffer;
}

ColliderBuffer<PhysicsUseCases::BOX_COLLIDERS_COUNT>& BoxBuffer() {
    static ColliderBuffer<PhysicsUseCases::BOX_COLLIDERS_COUNT> buffer;
    return buffer;
}

// Drops null entities and repeats, keeping the order of first appearance. The search is linear,
// which suits the short lists that the fixed buffers allow.
void AddUnique(std::vector<PhysicsUseCases::EntityPtr>& entities, PhysicsUseCases::EntityPtr entity) {
    if (entity && std::find(entities.begin(), entities.end(), entity) == entities.end()) entities.push_back(std::move(entity));
}

} // namespace

// A proxy with a source decides the answer, even if that source holds no entity. The object's own
// SceneEntity is asked when there is no proxy or the proxy has no source.
PhysicsUseCases::EntityPtr PhysicsUseCases::GetEntity(const Collider& collider) {
    const auto object = collider.GameObject();
    if (!object) return nullptr;
    if (const auto proxy = object->GetComponent<SceneEntityProxy>()) {
        if (const auto& source = proxy->Source()) return source->Source();
    }
    if (const auto scene = object->GetComponent<SceneEntity>()) return scene->Source();
    return nullptr;
}

std::vector<PhysicsUseCases::EntityPtr> PhysicsUseCases::GetUniqueEntity(std::span<const ColliderPtr> colliders, int count) {
    std::vector<EntityPtr> entities;
    // Bounds the count by the span: a count of 5 over 3 colliders reads 3, and a count of 0 or
    // less reads none.
    const int n = std::min(count, static_cast<int>(colliders.size()));
    for (int i = 0; i < n; ++i)
        if (const auto& collider = colliders[static_cast<std::size_t>(i)]) AddUnique(entities, GetEntity(*collider));
    return entities;
}

std::vector<PhysicsUseCases::EntityPtr> PhysicsUseCases::OverlapSphereUniqueEntities(
    Engine::Vector3 origin, float radius, int layerMask, Engine::Physics::QueryTriggerInteraction triggers) {
    auto& buffer = OverlapBuffer();
    buffer.count = Engine::Physics::OverlapSphere(origin, radius, buffer.colliders, layerMask, triggers);
    auto entities = GetUniqueEntity(buffer.colliders, buffer.count);
    buffer.Clear();
    return entities;
}

std::vector<PhysicsUseCases::EntityPtr> PhysicsUseCases::OverlapBoxUniqueEntities(
    Engine::Vector3 origin, float boxSideSize, int layerMask, Engine::Physics::QueryTriggerInteraction triggers) {
    auto& buffer = OverlapBuffer();
    // Raises the centre by the half height, so the box stands on the origin and is 1 high. With
    // origin (0, 0, 0) and side 2 it spans -1 to 1 in x and z and 0 to 1 in y.
    const Engine::Vector3 center = origin + Engine::Vector3(0.0f, 0.5f, 0.0f);
    const Engine::Vector3 halfExtents(boxSideSize / 2.0f, 0.5f, boxSideSize / 2.0f);
    buffer.count = Engine::Physics::OverlapBox(center, halfExtents, buffer.colliders, Engine::Quaternion::Identity(),
                                               layerMask, triggers);
    auto entities = GetUniqueEntity(buffer.colliders, buffer.count);
    buffer.Clear();
    return entities;
}

namespace {

int OverlapBoxCollider(const Engine::Physics::BoxCollider& box, int layerMask,
                       ColliderBuffer<PhysicsUseCases::BOX_COLLIDERS_COUNT>& buffer) {
    // The box is tested aligned to the world axes: the collider's centre is added to its position
    // and its size halved, without applying the transform's rotation or scale. Position (4, 0, 0),
    // centre (0, 1, 0) and size (2, 2, 2) test x from 3 to 5 and y from 0 to 2.
    const Engine::Vector3 center = box.Transform()->Position() + box.Center();
    buffer.count = Engine::Physics::OverlapBox(center, box.Size() / 2.0f, buffer.colliders, Engine::Quaternion::Identity(),
                                               layerMask);
    return buffer.count;
}

} // namespace

std::vector<PhysicsUseCases::ColliderPtr> PhysicsUseCases::FindOverlappingColliders(const Engine::Physics::BoxCollider& box,
                                                                                    int layerMask) {
    auto& buffer = BoxBuffer();
    const int count = OverlapBoxCollider(box, layerMask, buffer);
    // Copied before Clear, which resets the buffer's own pointers. The copy may hold several
    // colliders of one entity.
    std::vector<ColliderPtr> colliders(buffer.colliders.begin(), buffer.colliders.begin() + count);
    buffer.Clear();
    return colliders;
}

// Pairs each entity found with the first collider that led to it; later colliders leading to the
// same entity add no pair.
PhysicsUseCases::EntityColliders PhysicsUseCases::FindEntityOverlappingColliders(const Engine::Physics::BoxCollider& box,
                                                                                 int layerMask) {
    auto& buffer = BoxBuffer();
    const int count = OverlapBoxCollider(box, layerMask, buffer);
    EntityColliders found;
    auto listed = [&found](const EntityPtr& entity) {
        return std::any_of(found.begin(), found.end(), [&entity](const auto& pair) { return pair.first == entity; });
    };
    for (int i = 0; i < count; ++i) {
        const ColliderPtr& collider = buffer.colliders[static_cast<std::size_t>(i)];
        const auto object = collider ? collider->GameObject() : nullptr;
        if (!object) continue;
        EntityPtr entity;
        if (const auto proxy = object->GetComponent<SceneEntityProxy>(); proxy && proxy->Source()) entity = proxy->Source()->Source();
        // Falls back to the object's own SceneEntity when the proxy gives no entity or one already
        // listed. If the proxy leads to A, which is listed, and the object itself holds B, the
        // pair added is B with this collider. GetEntity differs here: it would answer A.
        if (!entity || listed(entity)) {
            entity = nullptr;
            if (const auto scene = object->GetComponent<SceneEntity>()) entity = scene->Source();
        }
        if (entity && !listed(entity)) found.emplace_back(entity, collider);
    }
    buffer.Clear();
    return found;
}

bool PhysicsUseCases::RayCastDown(Engine::Vector3 position, int layerMask, Engine::Physics::RaycastHit& hit) {
    // The ray starts 0.2 off the position on each axis, so ground level with the position lies
    // below the start. From (1, 0, 3) it leaves (1.2, 0.2, 3.2) and has no length limit.
    return Engine::Physics::Raycast(position + Engine::Vector3(0.2f, 0.2f, 0.2f), Engine::Vector3::Down(), hit,
                                    Engine::Physics::INFINITE_DISTANCE, layerMask);
}

void MeleeUseCases::KickAttack(Corvel::Entities::IEntity& entity) {
    const auto point = MeleeAPI::GetKickPoint(entity);
    const auto radius = MeleeAPI::GetKickRadius(entity);
    const auto mask = MeleeAPI::GetKickMask(entity);
    const auto force = MeleeAPI::GetKickForce(entity);
    // An entity lacking any of the four kick settings does not kick.
    if (!point || !radius || !mask || !force) return;
    KickAttack(point->Position(), radius->Value(), mask->Value(), force->Value());
}

void MeleeUseCases::KickAttack(Engine::Vector3 origin, float radius, int layerMask, float force) {
    // The targets are gathered and the buffer emptied before any push runs, so a push action may
    // itself start an overlap query. Trigger colliders count as targets too.
    const auto targets = PhysicsUseCases::OverlapSphereUniqueEntities(origin, radius, layerMask,
                                                                      Engine::Physics::QueryTriggerInteraction::Collide);
    for (const auto& target : targets) {
        const auto push = MeleeAPI::GetPushAction(*target);
        if (!push) continue;
        Engine::Vector3 direction;
        if (const auto root = CoreAPI::GetTransform(*target)) direction = root->Position() - origin;
        // Flattening before normalizing keeps the push horizontal and its strength independent of
        // distance. From origin (0, 1, 0) to a root at (3, 0, 4) with force 10, the offset (3, -1,
        // 4) becomes (3, 0, 4) and the push (6, 0, 8).
        direction.y = 0.0f;
        push->Invoke(direction.Normalized() * force);
    }
}

} // namespace Game::Gameplay

namespace Game::Gameplay {

namespace {

// A local static is built on first use, so a drawer can be set even during static initialization.
PhysicsUseCases::OverlapBoxDrawer& DebugDrawer() {
    static PhysicsUseCases::OverlapBoxDrawer s_drawer;
    return s_drawer;
}

} // namespace

void PhysicsUseCases::SetDebugDrawer(OverlapBoxDrawer drawer) { DebugDrawer() = std::move(drawer); }

void PhysicsUseCases::DebugDrawOverlapBox(Engine::Vector3 center, Engine::Vector3 halfExtents, Engine::Quaternion orientation,
                                          Engine::Color color) {
    // With no drawer set the call does nothing, so callers need not check.
    if (const auto& drawer = DebugDrawer()) drawer(center, halfExtents, orientation, color);
}

} // namespace Game::Gameplay
