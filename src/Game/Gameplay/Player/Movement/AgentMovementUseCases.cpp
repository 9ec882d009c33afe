/*
 * Answers navigation mesh questions, moves agent bodies by hand through falls and jumps, and ties
 * entities to grip points. The mesh queries convert an area to a bit mask and share one path
 * object, so each path calculation replaces the previous result. The movement routines switch the
 * agent off, place its transform once per frame and switch the agent on again before reporting
 * completion. The jump checks use the same parabola formula as the jump itself, so the tested arc
 * is the one that is flown.
 */
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Nav/NavMeshPath.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Core/GameConstants.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Game/Gameplay/Player/Movement/GripUseCases.h"
#include "Game/Gameplay/Player/Movement/JumpUseCases.h"
#include "Game/Gameplay/Player/Movement/NavMeshUseCases.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Core {

using Engine::Vector3;

namespace {

// Segments up to this length get a zero direction, which avoids dividing by a length near zero.
constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

// Returns null for an agent without a game object; the routines then end at once.
std::shared_ptr<Engine::Transform> BodyOf(const Engine::Nav::NavMeshAgent& agent) {
    const auto object = agent.GameObject();
    return object ? object->Transform() : nullptr;
}

// Reused by the border search, which runs on the main thread only.
Engine::Nav::NavMeshPath& SharedPath() {
    // Corners read from this path are valid only until the next calculation, so finish with them
    // before calling another query that uses it.
    static Engine::Nav::NavMeshPath path;
    return path;
}

void Complete(const Engine::Action<>& onComplete) {
    if (onComplete) onComplete();
}

} // namespace

// --- NavMeshUseCases

int NavMeshUseCases::GetAreaMask(std::string_view areaName) {
    const int area = Engine::Nav::NavMesh::GetAreaFromName(areaName);
    // An unknown name gives mask 0, which matches no area, so later queries fail instead of
    // searching everywhere.
    if (area < 0) {
        P::LogError(fmt::format("Unknown navigation area '{0}'", areaName));
        return 0;
    }
    // Area 3 becomes 1 << 3 = 8. The shift is done unsigned and limited to 0 to 31, so area 31
    // doesn't overflow a signed int.
    return static_cast<int>(1u << (static_cast<unsigned>(area) & 31u));
}

int NavMeshUseCases::GetAreaMask(int areaIndex) {
    // -1 has every bit set and so stands for all areas.
    if (areaIndex == -1) return -1;
    return static_cast<int>(1u << (static_cast<unsigned>(areaIndex) & 31u));
}

// A path that only gets part of the way is also a successful calculation, so the status has to be
// checked as well.
bool NavMeshUseCases::IsPointReachable(Vector3 source, Vector3 target, int areaMask) {
    auto& path = SharedPath();
    return Engine::Nav::NavMesh::CalculatePath(source, target, areaMask, path) &&
           path.Status() == Engine::Nav::NavMeshPathStatus::PathComplete;
}

bool NavMeshUseCases::GetGroundClosetPointInDifferentBorders(Vector3 source, Vector3 target, int areaIndex,
                                                             Vector3& point, int surfaceMask) {
    // Filled in before the ray, so the caller gets the target back when nothing is hit.
    point = target;
    Engine::Physics::RaycastHit hit;
    if (Engine::Physics::Raycast(source, Vector3::Down(), hit, Engine::Physics::INFINITE_DISTANCE, surfaceMask))
        return GetClosetPointInDifferentBorders(hit.point, target, areaIndex, point);
    P::Log("Didn't find raycast position");
    return false;
}

// Finds where the route to the target leaves the given area. The path is computed over all areas,
// then its corners are searched from the target backwards for the last one inside the area. A mesh
// ray from that corner towards the next one stops at the border.
bool NavMeshUseCases::GetClosetPointInDifferentBorders(Vector3 source, Vector3 target, int areaIndex, Vector3& point) {
    point = target;
    auto& path = SharedPath();
    if (!Engine::Nav::NavMesh::CalculatePath(source, target, Engine::Nav::NavMesh::ALL_AREAS, path)) return false;
    const int mask = GetAreaMask(areaIndex);
    Vector3 from = source;
    Vector3 to = target;
    const auto& corners = path.Corners();
    // For corners A, B, C, D with only A and B inside the area, the loop ends with from = B and to
    // = C. If no corner is inside, from stays the source and to ends as the first corner.
    for (auto it = corners.rbegin(); it != corners.rend(); ++it) {
        if (IsPointInAreaMask(*it, mask)) {
            from = *it;
            break;
        }
        to = *it;
    }
    Engine::Nav::NavMeshHit hit;
    // The ray reports a hit only when it meets a border on the way; with no hit there is no border
    // to return and point keeps the target.
    if (!Engine::Nav::NavMesh::Raycast(from, to, hit, mask)) return false;
    point = hit.position;
    return true;
}

bool NavMeshUseCases::IsPointInArea(Vector3 position, int areaIndex) {
    return IsPointInAreaMask(position, GetAreaMask(areaIndex));
}

bool NavMeshUseCases::IsPointInAreaMask(Vector3 position, int areaMask) {
    // The mesh lies up to a voxel above the walkable tops: sampled from half the reach above the
    // point, a body standing on the floor finds the mesh over it, one clearly above the mesh does not.
    Engine::Nav::NavMeshHit hit;
    // With a reach of 1 the sample starts 0.5 above the point, so straight up and down it accepts
    // mesh from 0.5 below to 1.5 above.
    return Engine::Nav::NavMesh::SamplePosition(position + Vector3::Up() * (AREA_SAMPLE_DISTANCE / 2.0f), hit, AREA_SAMPLE_DISTANCE,
                                                areaMask);
}

// Moves the body along the agent's next position while adding its own fall speed, until it stands
// within stopping distance of the destination. Gravity is added to the speed as given, so falling
// needs a negative value: with -10 and frames of 0.1, the speed is -1, then -2, and the drops are
// 0.1, then 0.2. The agent is held by shared pointer, which keeps it alive across the suspended
// frames.
Engine::Routine NavMeshUseCases::MoveWithGravityRoutine(std::shared_ptr<Engine::Nav::NavMeshAgent> agent,
                                                        Vector3 destination, Engine::Action<> onComplete, float gravity) {
    auto body = BodyOf(*agent);
    // Leaves before the agent is disabled, and onComplete isn't called.
    if (!body) co_return;
    bool grounded = false;
    float verticalSpeed = 0.0f;
    float elapsed = 0.0f;
    // While enabled, the agent would move the transform itself and compete with the positions set
    // below.
    agent->SetEnabled(false);
    while (true) {
        if (elapsed >= FALL_TIME_OUT) {
            // A fall that never lands (a pit, a destination off the mesh) still hands the body back.
            Engine::Nav::NavMeshHit hit;
            if (Engine::Nav::NavMesh::SamplePosition(body->Position(), hit, FALL_RECOVERY_RADIUS, Engine::Nav::NavMesh::ALL_AREAS))
                body->SetPosition(hit.position + Vector3::Up() * agent->BaseOffset());
            // Enabled only after the body has been put back near the mesh; its own position as
            // destination then keeps it there.
            agent->SetEnabled(true);
            agent->SetDestination(body->Position());
            Complete(onComplete);
            co_return;
        }
        // The flag comes from the previous pass and starts false, so even a body already at the
        // destination needs one ground hit before it counts as arrived.
        if (grounded && Vector3::Distance(body->Position(), destination) <= agent->StoppingDistance()) {
            agent->SetEnabled(true);
            agent->SetDestination(destination);
            Complete(onComplete);
            co_return;
        }
        const float deltaTime = Engine::Time::DeltaTime();
        // Counts from the start of the routine and isn't reset on landing, so the time limit
        // covers the whole move.
        elapsed += deltaTime;
        if (Engine::Physics::Raycast(body->Position(), Vector3::Down(), GROUND_RAY_LENGTH)) {
            grounded = true;
            // Dropping the speed on contact makes a later fall start from zero.
            verticalSpeed = 0.0f;
        } else {
            grounded = false;
            verticalSpeed += gravity * deltaTime;
        }
        // Read before SetNextPosition changes it, because the body's step below is based on the
        // old value.
        const Vector3 next = agent->NextPosition();
        const Vector3 position = body->Position();
        const Vector3 fall(0.0f, verticalSpeed * deltaTime, 0.0f);
        agent->SetNextPosition(next + fall);
        // This works out to next + fall, the same point the agent was just given, so the two don't
        // drift apart.
        body->SetPosition(position + (next - position) + fall);
        co_await Engine::NextFrame();
    }
}

void NavMeshUseCases::StopOnPoint(Engine::Nav::NavMeshAgent& agent, Vector3 position) { agent.SetDestination(position); }

// --- JumpUseCases

Engine::Routine JumpUseCases::LinearMove(std::shared_ptr<Engine::Nav::NavMeshAgent> agent, Vector3 destination,
                                         float duration, Engine::Action<> onComplete) {
    auto body = BodyOf(*agent);
    if (!body) co_return;
    agent->SetEnabled(false);
    float elapsed = 0.0f;
    const Vector3 start = body->Position();
    const Vector3 end = destination + Vector3::Up() * agent->BaseOffset();
    // The step is a share of the distance to the destination, not to the raised end.
    const float distance = Vector3::Distance(start, destination);
    // Each step is measured from the fixed start, so frame errors don't add up: with distance 10
    // and duration 2, the body is 2.5 along after 0.5. A duration of zero or less skips the loop,
    // which also avoids the division.
    while (elapsed < duration) {
        body->SetPosition(Vector3::MoveTowards(start, end, elapsed / duration * distance));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    body->SetPosition(destination);
    agent->SetEnabled(true);
    Complete(onComplete);
}

Engine::Routine JumpUseCases::ParabolaJump(std::shared_ptr<Engine::Nav::NavMeshAgent> agent, Vector3 destination,
                                           float height, float duration, Engine::Action<> onComplete) {
    auto body = BodyOf(*agent);
    if (!body) co_return;
    agent->SetEnabled(false);
    const Vector3 start = body->Position();
    const Vector3 end = destination + Vector3::Up() * agent->BaseOffset();
    float t = 0.0f;
    while (t < 1.0f) {
        // Placed before t advances, so the first pass puts the body exactly at the start.
        body->SetPosition(GetParabolaPoint(start, end, height, t));
        // A jump without duration ends on its next step, also while time stands still.
        t = duration > 0.0f ? t + Engine::Time::DeltaTime() / duration : std::numeric_limits<float>::infinity();
        co_await Engine::NextFrame();
    }
    agent->SetEnabled(true);
    Complete(onComplete);
}

// Zero at both ends and highest in the middle: for height 2 it gives 1.5 at t = 0.25 and 2 at t =
// 0.5.
float JumpUseCases::GetParabolaYOffset(float t, float height) { return height * 4.0f * (t - t * t); }

// The arc is added to the straight line between the ends, so height counts from that line: from y
// 0 to y 4 with height 2, the middle lies at 2 + 2 = 4.
Vector3 JumpUseCases::GetParabolaPoint(Vector3 start, Vector3 end, float height, float t) {
    return Vector3::Lerp(start, end, t) + Vector3::Up() * GetParabolaYOffset(t, height);
}

bool JumpUseCases::IsParabolaPathClear(Vector3 start, Vector3 end, float height, int resolution, float checkRadius,
                                       int obstacleMask) {
    if (resolution < 0) return true;
    // No points between: the two ends are the path.
    if (resolution == 0)
        return !Engine::Physics::CheckSphere(start, checkRadius, obstacleMask) &&
               !Engine::Physics::CheckSphere(end, checkRadius, obstacleMask);
    // Both ends are included, so a resolution of 4 tests five spheres, at t = 0, 0.25, 0.5, 0.75
    // and 1. Only these spheres are tested; radius and resolution together decide how densely the
    // arc is covered.
    for (int i = 0; i <= resolution; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(resolution);
        if (Engine::Physics::CheckSphere(GetParabolaPoint(start, end, height, t), checkRadius, obstacleMask)) return false;
    }
    return true;
}

// Sweeps a sphere along the chords between neighbouring points, so the stretches between them are
// covered too. A resolution of 4 makes four casts; zero or less makes none and reports a clear
// path.
bool JumpUseCases::IsParabolaPathClearWithOffset(Vector3 start, Vector3 end, float height, int resolution,
                                                 float castRadius, float verticalOffset, int obstacleMask) {
    const Vector3 lift = Vector3::Up() * verticalOffset;
    for (int i = 0; i < resolution; ++i) {
        const Vector3 p0 =
            GetParabolaPoint(start, end, height, static_cast<float>(i) / static_cast<float>(resolution)) + lift;
        const Vector3 p1 =
            GetParabolaPoint(start, end, height, static_cast<float>(i + 1) / static_cast<float>(resolution)) + lift;
        const Vector3 segment = p1 - p0;
        const float length = segment.Magnitude();
        const Vector3 direction = length <= MIN_DIRECTION_LENGTH ? Vector3::Zero() : segment / length;
        Engine::Physics::RaycastHit hit;
        if (Engine::Physics::SphereCast(p0, castRadius, direction, hit, length, obstacleMask)) return false;
    }
    return true;
}

// Prefers mesh close to the target. Failing that, it takes the nearby surface colliders and picks
// the mesh edge nearest to the target among those found from them.
bool JumpUseCases::TryGetJumpPosition(Vector3 targetPosition, int areaMask, Vector3& jumpPosition) {
    Engine::Nav::NavMeshHit hit;
    if (Engine::Nav::NavMesh::SamplePosition(targetPosition, hit, JUMP_SAMPLE_DISTANCE, areaMask)) {
        jumpPosition = hit.position;
        return true;
    }
    // The fixed size caps how many colliders are considered.
    std::array<std::shared_ptr<Engine::Physics::Collider>, SURFACE_COLLIDERS_COUNT> colliders;
    const int count =
        Engine::Physics::OverlapSphere(targetPosition, SURFACE_SEARCH_RADIUS, colliders, GameConstants::s_SurfaceMask());
    // A failed search therefore leaves zero in the output, not the caller's earlier value.
    jumpPosition = Vector3::Zero();
    if (count == 0) return false;
    bool found = false;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < count; ++i) {
        const auto& collider = colliders[static_cast<std::size_t>(i)];
        if (!collider) continue;
        Engine::Nav::NavMeshHit edge;
        if (!Engine::Nav::NavMesh::FindClosestEdge(collider->ClosestPoint(targetPosition), edge, areaMask)) continue;
        const float sqrDistance = (edge.position - targetPosition).SqrMagnitude();
        // Squared distances give the same order as real ones, and on a tie the first edge found
        // stays.
        if (sqrDistance < best) {
            best = sqrDistance;
            jumpPosition = edge.position;
            found = true;
        }
    }
    return found;
}

// --- GripUseCases

void GripUseCases::Grip(Corvel::Entities::IEntity& entity, std::shared_ptr<Game::Gameplay::GripPoint> gripPoint) {
    auto held = Corvel::Objects::GripAPI::GetGripPoint(entity);
    held->SetValue(std::move(gripPoint));
    // Read back from the variable because gripPoint was moved from above. Gripping null just
    // empties the variable.
    if (auto point = held->Value()) point->SetEnemy(entity);
}

void GripUseCases::ClearGrip(Corvel::Entities::IEntity& entity) {
    auto held = Corvel::Objects::GripAPI::GetGripPoint(entity);
    if (!held) return;
    // This copy keeps the point alive after the variable is emptied below.
    const auto point = held->Value();
    // With no live point held nothing else changes, so the reload timer isn't restarted.
    if (!Engine::IsAlive(point.get())) return;
    point->ClearEnemy();
    held->SetValue(nullptr);
    // The grip flag and the reload timer are optional; an entity without them still lets go of the
    // point.
    if (auto isGrip = Corvel::Objects::GripAPI::GetIsGrip(entity)) isGrip->SetValue(false);
    if (auto timer = Corvel::Objects::GripAPI::GetGripReloadTimer(entity)) timer->ResetAndStart();
}

} // namespace Game::Core
