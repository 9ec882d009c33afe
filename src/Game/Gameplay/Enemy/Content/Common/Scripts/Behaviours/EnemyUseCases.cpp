/*
 * Holds the operations that enemy behaviours share: finding targets by sight, measuring distances,
 * alerting other enemies, switching targets and resetting an enemy. A sight search runs from a
 * sphere overlap through a facing test and a raycast to the nearest collider, which GetEntity then
 * turns into an entity. State lives in the entities' values, apart from two file-level buffers
 * that serve all enemies, one for sight colliders and one for the alert's log line. Most values
 * are optional and are skipped or replaced by zero when absent, but the target and wind-up
 * variables are required where they are written.
 */
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemyUseCases.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/AudioAPI.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/EnemySightReads.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/BoneResetter.h"
#include "Game/Gameplay/Player/Life/BodyPartInfo.h"
#include "Game/Gameplay/Player/Life/BodyParts.h"
#include "Game/Gameplay/Player/Weapon/LayerMaskUseCases.h"
#include "Game/Utils/P.h"
#include "Game/Utils/StaticMethods/RoutineHelper.h"
#include "Engine/Animation/Animator.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"

namespace Game::Gameplay {
namespace {

using Corvel::Entities::IEntity;
using Corvel::Objects::AIAPI;
using Corvel::Objects::CoreAPI;

constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

// One buffer for the alert's line, made with room when the library loads: it keeps its capacity
// from one alert to the next, so the first alert of a run allocates nothing either.
constexpr std::size_t ALERT_LINE_RESERVED = 96;
std::string s_alertLine = [] {
    std::string line;
    line.reserve(ALERT_LINE_RESERVED);
    return line;
}();

// An entity without a transform is taken to be at the world origin, so distances to it are
// measured from there.
Engine::Vector3 PositionOf(const IEntity& entity) {
    auto transform = CoreAPI::GetTransform(entity);
    return transform ? transform->Position() : Engine::Vector3::Zero();
}

bool IsGone(const EnemyUseCases::EntityPtr& entity) {
    if (!entity) return true;
    // A scene entity whose object was destroyed counts as none.
    if (auto sceneEntity = Corvel::Entities::SceneEntity::Cast(entity.get())) return !Engine::IsAlive(sceneEntity.get());
    // An entity that is not a scene entity has no object to check, so a non-null pointer is
    // enough.
    return false;
}

// The sight search's colliders: one buffer for every search (main thread only, like the search),
// emptied as each search ends so that it keeps no collider alive in between.
std::array<std::shared_ptr<Engine::Physics::Collider>, EnemyUseCases::SIGHT_COLLIDERS_COUNT> s_sightColliders;

// Empties the used slots of the shared buffer on every way out of a search, early return or
// exception included. It cannot be copied, because a second owner would clear slots that are still
// in use.
struct SightColliders {
    int count = 0;
    SightColliders() = default;
    SightColliders(const SightColliders&) = delete;
    SightColliders& operator=(const SightColliders&) = delete;
    // Last first, as a local array would let them go.
    ~SightColliders() {
        // The test comes before the decrement: a count of 3 clears slots 2, 1 and 0, and a count
        // of 0 clears none.
        for (int i = count; i-- > 0;) s_sightColliders[static_cast<std::size_t>(i)].reset();
    }
};

// Null is accepted here and in SetFalse, so ResetStats can pass on whatever an enemy has without
// checking each value.
template <class Timer>
void ResetTimer(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Reset();
}

void SetFalse(const std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>>& flag) {
    if (flag) flag->SetValue(false);
}

} // namespace

bool EnemyUseCases::TryFindNearTarget(const IEntity& entity, EntityPtr& target) {
    // Fresh reads hold no map, so the comparison in the other overload fails and the values are
    // fetched for this one call.
    EnemySightReads reads;
    return TryFindNearTarget(entity, reads, target);
}

bool EnemyUseCases::TryFindNearTarget(const IEntity& entity, EnemySightReads& reads, EntityPtr& target) {
    // Cleared first, so a false result leaves no target from an earlier search in the caller's
    // hands.
    target = nullptr;
    const auto& values = entity.Values();
    // The map's address is compared as well as its version, since two enemies' maps can have the
    // same version number.
    if (reads._map != &values || reads._version != values.Version()) {
        // A failed lookup has to drop the stored head, or the search would go on looking from a
        // head the enemy no longer has.
        if (!Corvel::Objects::BodyAPI::TryGetHeadTransform(entity, reads._head)) reads._head = nullptr;
        reads._root = CoreAPI::GetTransform(entity);
        reads._visual = CoreAPI::GetVisualTransform(entity);
        reads._mask = AIAPI::GetDetectLayerMask(entity);
        reads._radius = AIAPI::GetDetectRadius(entity);
        reads._backRadius = AIAPI::GetDetectBackRadius(entity);
        reads._map = &values;
        reads._version = values.Version();
    }
    const Engine::Vector3 eye =
        reads._head ? reads._head->Position() : reads._root ? reads._root->Position() : Engine::Vector3::Zero();
    // Facing comes from the sign of the visual's x scale: positive looks right; zero, negative or
    // no visual looks left.
    const Engine::Vector3 view = reads._visual && reads._visual->LocalScale().x > 0.0f ? Engine::Vector3(1.0f, 0.0f, 0.0f)
                                                                                       : Engine::Vector3(-1.0f, 0.0f, 0.0f);
    const int layerMask = reads._mask ? static_cast<int>(reads._mask->Value()) : 0;

    std::shared_ptr<Engine::Physics::Collider> found;
    // Stays at -1 if no front search ran, so the shortcut further down needs a front sphere that
    // was really found empty. With an empty front radius of 10, a back radius of 3 is skipped,
    // while one of 12 is still searched.
    int inFront = -1;
    const float radius = reads._radius ? reads._radius->Value() : 0.0f;
    if (reads._radius && TryFindNearestTarget(eye, view, radius, layerMask, found, &inFront)) {
        // A collider that belongs to no entity does not end the search; the back is tried next.
        if (auto hit = GetEntity(*found)) {
            target = std::move(hit);
            return true;
        }
    }
    if (!reads._backRadius) return false;
    const float backRadius = reads._backRadius->Value();
    // A back sphere within an empty front one (same centre) holds nothing either.
    if (inFront == 0 && backRadius <= radius) return false;
    // The same search with the view reversed, so it accepts what lies behind the enemy, within its
    // own radius.
    if (TryFindNearestTarget(eye, -view, backRadius, layerMask, found)) {
        target = GetEntity(*found);
        return target != nullptr;
    }
    return false;
}

// Among the colliders in the sphere, picks the one whose bounds centre is nearest, provided it
// lies on the viewed side and nothing blocks the line to it. The result is null when none
// qualifies.
bool EnemyUseCases::TryFindNearestTarget(Engine::Vector3 eye, Engine::Vector3 viewDirection, float radius, int layerMask,
                                         std::shared_ptr<Engine::Physics::Collider>& collider, int* inSphere) {
    collider = nullptr;
    SightColliders colliders;
    colliders.count = SIGHT_COLLIDERS_COUNT; // all of them, should the search throw
    // Narrows the guard from the whole buffer to the slots this query filled.
    const int count = colliders.count = Engine::Physics::OverlapSphere(eye, radius, s_sightColliders, layerMask);
    // Reports the raw overlap count, before the facing and wall tests, because only a truly empty
    // sphere lets the caller skip the back search.
    if (inSphere) *inSphere = count;
    // Most searches find nothing; the mask is only needed for a line of sight.
    int wallMask = 0;
    bool hasWallMask = false;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        const auto& candidate = s_sightColliders[static_cast<std::size_t>(i)];
        if (!candidate) continue;
        const Engine::Vector3 toCentre = candidate->Bounds().center - eye;
        // Only the x axis decides the side. Looking right, a centre 2 to the left gives -2 and is
        // skipped; a centre straight above gives 0 and passes for both front and back.
        if (viewDirection.x * toCentre.x < 0.0f) continue;
        if (!hasWallMask) {
            wallMask = PlayerWallMask();
            hasWallMask = true;
        }
        if (HasWallToCollider(eye, radius, toCentre, *candidate, wallMask)) continue;
        const float sqrDistance = toCentre.SqrMagnitude();
        // Squared distances of 25, 9 and 16 leave the second collider chosen. On a tie the later
        // one wins.
        if (sqrDistance <= best) {
            best = sqrDistance;
            collider = candidate;
        }
    }
    return collider != nullptr;
}

// True means "not visible". The mask must include the target's own layer as well as the walls,
// because the ray has to reach the collider itself to prove a clear line.
bool EnemyUseCases::HasWallToCollider(Engine::Vector3 eye, float radius, Engine::Vector3 direction,
                                      const Engine::Physics::Collider& collider, int layerMask) {
    Engine::Physics::RaycastHit hit;
    // Hitting nothing within the radius also counts as blocked.
    if (!Engine::Physics::Raycast(eye, direction, hit, radius, layerMask)) return true;
    // Compares colliders, not entities, so another collider of the same entity standing in front
    // blocks the view too.
    return hit.collider.get() != &collider;
}

// Looks in all directions, unlike the enemies' own search, and returns every visible entity among
// the colliders that fit the buffer, in the order they were found.
std::vector<EnemyUseCases::EntityPtr> EnemyUseCases::FindAllSeeTarget(Engine::Vector3 position, float radius,
                                                                     int layerMask) {
    std::array<std::shared_ptr<Engine::Physics::Collider>, FIND_COLLIDERS_COUNT> colliders;
    const int count = Engine::Physics::OverlapSphere(position, radius, colliders, layerMask);
    const int wallMask = EnemyWallMask();
    std::vector<EntityPtr> seen;
    for (int i = 0; i < count; ++i) {
        const auto& collider = colliders[static_cast<std::size_t>(i)];
        if (!collider) continue;
        // Aims at the collider's closest point instead of its centre, so a large body is judged by
        // its nearest spot.
        const Engine::Vector3 toCollider = collider->ClosestPoint(position) - position;
        const Engine::Vector3 direction =
            toCollider.Magnitude() < MIN_DIRECTION_LENGTH ? Engine::Vector3::Zero() : toCollider.Normalized();
        if (HasWallToCollider(position, radius, direction, *collider, wallMask)) continue;
        auto entity = GetEntity(*collider);
        // An entity with several colliders, such as body parts, is listed once.
        if (entity && std::find(seen.begin(), seen.end(), entity) == seen.end()) seen.push_back(std::move(entity));
    }
    return seen;
}

// Compares squares, which saves the root, and includes the edge: with radius 3, an offset of (2,
// 0, 2) gives 8 against 9 and is within reach. A target that is gone is never within reach.
bool EnemyUseCases::IsLessDistance(const IEntity& entity, const EntityPtr& target, float radius) {
    if (IsGone(target)) return false;
    return (PositionOf(*target) - PositionOf(entity)).SqrMagnitude() <= radius * radius;
}

bool EnemyUseCases::CheckAttackDistance(const IEntity& entity) {
    auto target = AIAPI::GetTargetEntity(entity);
    if (!target || !target->Value()) return false;
    // Without a distance value the reach is 0, so only a target at exactly the same position
    // passes.
    auto distance = Corvel::Objects::MeleeAPI::GetMeleeAttackDistance(entity);
    return IsLessDistance(entity, target->Value(), distance ? distance->Value() : 0.0f);
}

// The same test as CheckAttackDistance, but against the detect radius; it looks at distance alone,
// not at facing or walls.
bool EnemyUseCases::CheckDetectDistance(const IEntity& entity) {
    auto target = AIAPI::GetTargetEntity(entity);
    if (!target || !target->Value()) return false;
    auto radius = AIAPI::GetDetectRadius(entity);
    return IsLessDistance(entity, target->Value(), radius ? radius->Value() : 0.0f);
}

// Sends the target to every other enemy entity found in the notify radius, in two passes: the
// receivers are gathered first and told afterwards. The array holds shared pointers, so a receiver
// stays valid even if an earlier handler removes it.
void EnemyUseCases::NotifyOtherEnemies(const IEntity& source, const EntityPtr& target) {
    auto transform = CoreAPI::GetTransform(source);
    const auto object = transform ? transform->GameObject() : nullptr;
    std::string& line = s_alertLine;
    line.assign("Notify other enemies from ");
    if (object) line += object->Name();
    P::Log(line);
    auto radius = AIAPI::GetNotifyRadius(source);
    std::array<std::shared_ptr<Engine::Physics::Collider>, FIND_COLLIDERS_COUNT> colliders;
    const int count = Engine::Physics::OverlapSphere(PositionOf(source), radius ? radius->Value() : 0.0f, colliders,
                                                     EnemyMask(), Engine::Physics::QueryTriggerInteraction::Collide);
    // At most one entity per collider.
    std::array<EntityPtr, FIND_COLLIDERS_COUNT> entities;
    std::size_t entityCount = 0;
    for (int i = 0; i < count; ++i) {
        const auto& collider = colliders[static_cast<std::size_t>(i)];
        if (!collider) continue;
        auto entity = GetEntity(*collider);
        const auto end = entities.begin() + static_cast<std::ptrdiff_t>(entityCount);
        if (entity && std::find(entities.begin(), end, entity) == end) entities[entityCount++] = std::move(entity);
    }
    // The source is reduced to its scene entity where it has one, because that is what GetEntity
    // may return for its colliders; this keeps the enemy from alerting itself.
    const auto owner = Corvel::Entities::SceneEntity::Cast(&source);
    const IEntity* sourceIdentity = owner ? owner.get() : &source;
    for (std::size_t i = 0; i < entityCount; ++i) {
        const auto& entity = entities[i];
        if (entity.get() == sourceIdentity) continue;
        std::shared_ptr<Corvel::Elements::IEvent<Game::Enemy::EnemyNotifyData>> notify;
        // Entities without a notify event are passed over.
        if (AIAPI::TryGetNotifyEnemyAction(*entity, notify) && notify) notify->Invoke(Game::Enemy::EnemyNotifyData{target});
    }
}

void EnemyUseCases::ChangeTargetEntity(IEntity& entity, EntityPtr target) {
    // The enemy must have a TargetEntity variable; it is used without a check.
    AIAPI::GetTargetEntity(entity)->SetValue(std::move(target));
}

void EnemyUseCases::ChangeTargetToAttack(IEntity& entity, EntityPtr target) {
    // The target is set before the wind-up flag, so whatever reacts to the flag already finds the
    // new target.
    ChangeTargetEntity(entity, std::move(target));
    Corvel::Objects::MeleeAPI::GetIsPreparingAttack(entity)->SetValue(true);
}

// Raises the wind-up flag only; the enemy's current target stays as it is.
void EnemyUseCases::StartAttack(IEntity& entity, const EntityPtr&) {
    Corvel::Objects::MeleeAPI::GetIsPreparingAttack(entity)->SetValue(true);
}

// Zero matches either sign: 0 and -5 give true, while -2 and 3 give -6 and false.
bool EnemyUseCases::SameSign(float a, float b) { return a * b >= 0.0f; }

// The angle is in degrees and measured from the axis, so it is half the cone's opening. With 45
// the limit is about 0.707: a point 30 degrees off the axis gives 0.866 and is inside, one 60
// degrees off gives 0.5 and is outside.
bool EnemyUseCases::IsPointInCone(Engine::Vector3 point, Engine::Vector3 apex, Engine::Vector3 direction, float angle) {
    Engine::Vector3 offset = point - apex;
    offset.y = 0.0f;
    // A point directly above or below the apex has no horizontal offset and counts as inside; this
    // also keeps a zero vector from being normalised.
    if (offset == Engine::Vector3::Zero()) return true;
    return Engine::Vector3::Dot(offset.Normalized(), direction.Normalized()) >=
           std::cos(angle * Engine::Mathf::PI / 180.0f);
}

// Goes through the scene's entities on each call and stores nothing, so the result is only a
// snapshot.
std::vector<std::shared_ptr<Corvel::Entities::SceneEntity>> EnemyUseCases::FindAllEnemiesOnScene() {
    std::vector<std::shared_ptr<Corvel::Entities::SceneEntity>> enemies;
    for (auto& sceneEntity : Engine::FindObjectsOfType<Corvel::Entities::SceneEntity>(false)) {
        const auto object = sceneEntity->GameObject();
        if (object && object->Tag() == "Enemy") enemies.push_back(std::move(sceneEntity));
    }
    return enemies;
}

// Returns timers, flags and target to a starting state, but leaves hit points, body parts and
// bones to the other reset methods. Values the enemy lacks are skipped, except for the target
// variable.
void EnemyUseCases::ResetStats(IEntity& entity) {
    using namespace Corvel::Objects;
    ResetTimer(WeaponAPI::GetReloadingTimer(entity));
    if (auto attackTimer = MeleeAPI::GetAttackTimer(entity)) {
        // This timer is put at progress 1 and started instead of being reset. IsAttacking is not
        // among the flags cleared below; in EnemyAttackBehaviour it is this timer's completion
        // that clears it.
        attackTimer->SetProgress(1.0f);
        attackTimer->Start();
    }
    ResetTimer(VisualAPI::GetBloodSpawnTimer(entity));
    ResetTimer(AIAPI::GetDetectTimer(entity));
    ResetTimer(AggressiveAPI::GetScreamTimer(entity));
    ResetTimer(WeaponAPI::GetRangeAttackTimer(entity));
    ResetTimer(MeleeAPI::GetMeleeAttackTimer(entity));
    ResetTimer(MeleeAPI::GetPushTimer(entity));
    ResetTimer(AIAPI::GetWaitingTimer(entity));
    ResetTimer(AudioAPI::GetAudioTimer(entity));

    // The flags fall before the target is cleared, so a listener that reacts to one of them may
    // still see the old target.
    SetFalse(MeleeAPI::GetIsPreparingAttack(entity));
    SetFalse(AggressiveAPI::GetIsAggressive(entity));
    SetFalse(AIAPI::GetIsFirstFindTarget(entity));
    SetFalse(AIAPI::GetIsFollowing(entity));
    SetFalse(JumpAPI::GetIsFlying(entity));
    SetFalse(JumpAPI::GetIsJumping(entity));
    SetFalse(AbilitiyAPI::GetIsBurning(entity));
    SetFalse(GripAPI::GetIsGrip(entity));
    SetFalse(CoreAPI::GetIsMoving(entity));
    SetFalse(AIAPI::GetIsPatrolling(entity));
    SetFalse(AIAPI::GetIsNotified(entity));
    SetFalse(CoreAPI::GetIsPaused(entity));
    SetFalse(CoreAPI::GetIsStunning(entity));

    auto target = AIAPI::GetTargetEntity(entity);
    // By the time this throws, the timers and flags above have already been reset.
    if (!target) throw Engine::NullReferenceException("ResetStats: the enemy has no TargetEntity");
    target->SetValue(nullptr);
    if (auto lastShot = BodyAPI::GetLastShootInfo(entity)) lastShot->SetValue(nullptr);
}

void EnemyUseCases::ResetHitPoints(IEntity& entity) {
    auto hitPoints = Corvel::Objects::LifeAPI::GetHitPoints(entity);
    auto maxHitPoints = Corvel::Objects::LifeAPI::GetMaxHitPoints(entity);
    // Needs both values; if either is missing, the hit points stay as they are.
    if (hitPoints && maxHitPoints) hitPoints->SetValue(maxHitPoints->Value());
}

void EnemyUseCases::ResetBodyHitPoints(IEntity& entity) {
    auto bodyParts = Corvel::Objects::BodyAPI::GetBodyParts(entity);
    if (!bodyParts) return;
    // A body part type may be listed without a part, hence the null check.
    for (auto& [type, part] : *bodyParts)
        if (part) part->Reset();
}

// Resets the bones at once and restarts the animator 2 seconds later, so the work is not finished
// when the call returns.
void EnemyUseCases::ResetBones(IEntity& entity) {
    if (auto resetter = Corvel::Objects::VisualAPI::GetBoneResetter(entity)) resetter->ResetBones();
    // Held weakly, so the delayed action does not keep the animator alive if the enemy goes away
    // during the wait.
    std::weak_ptr<Engine::Animation::Animator> animator = Corvel::Objects::VisualAPI::GetAnimator(entity);
    ZARN::StaticMethods::RoutineHelper::WaitForSecond(Engine::Action<>([animator] {
                                                          auto live = animator.lock();
                                                          // Covers both an expired pointer and an animator
                                                          // that was destroyed while something still holds it.
                                                          if (!Engine::IsAlive(live.get())) return;
                                                          // Off and on again restarts it from its default state.
                                                          live->SetEnabled(true);
                                                          // Having been switched on just before, the animator
                                                          // really changes state here even if it was disabled
                                                          // when the wait ended.
                                                          live->SetEnabled(false);
                                                          live->SetEnabled(true);
                                                      }),
                                                      2.0f);
}

// Finds the entity behind a collider. A proxy on the collider's object comes first and leads to
// the entity it stands for; a proxy without a source falls back to a scene entity on the same
// object. Null means the collider belongs to no entity.
EnemyUseCases::EntityPtr EnemyUseCases::GetEntity(const Engine::Physics::Collider& collider) {
    const auto object = collider.GameObject();
    if (!object) return nullptr;
    if (auto proxy = object->GetComponent<Corvel::Entities::SceneEntityProxy>()) {
        if (const auto& source = proxy->Source()) return source;
    }
    return object->GetComponent<Corvel::Entities::SceneEntity>();
}

// Gives the scene entity where there is one and the pointer itself otherwise, so that two
// references to one entity can be compared.
EnemyUseCases::EntityPtr EnemyUseCases::Identity(const EntityPtr& entity) {
    if (auto sceneEntity = Corvel::Entities::SceneEntity::Cast(entity.get())) return sceneEntity;
    return entity;
}

// The same masks as combat's, kept in one place.
int EnemyUseCases::EnemyMask() { return LayerMaskUseCases::EnemyMask(); }
// Used for an enemy's own search for targets; EnemyWallMask serves the opposite search in
// FindAllSeeTarget.
int EnemyUseCases::PlayerWallMask() { return LayerMaskUseCases::PlayerWallMask(); }
int EnemyUseCases::EnemyWallMask() { return LayerMaskUseCases::EnemyWallMask(); }

} // namespace Game::Gameplay
