/*
 * Supplies the arithmetic behind movement: velocity changes, ground and slope tests, facing and
 * distances. Velocities go in and come out as values, so the caller stores the result and passes
 * it in again on the next frame. Functions that take an entity reach its transforms through one
 * checked lookup, and the distances between two entities share one difference vector. Facing is
 * carried by the sign of the x scale. The exceptions to plain arithmetic are the ground test,
 * which queries physics and logs, and the reverse move, which gives orders to an agent.
 */
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"

#include <array>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Utils/P.h"

namespace Game::Core::Player {

using Engine::Vector3;
using Corvel::Objects::CoreAPI;

namespace {

// `what` completes the message, as in "The entity has no visual transform". The returned reference
// owns nothing, so the transform must be kept alive elsewhere while it is used.
const Engine::Transform& Require(const std::shared_ptr<Engine::Transform>& transform, const char* what) {
    if (!transform) throw Engine::NullReferenceException(std::string("The entity has no ") + what);
    return *transform;
}

const Engine::Transform& VisualOf(const Corvel::Entities::IEntity& entity) {
    return Require(CoreAPI::GetVisualTransform(entity), "visual transform");
}

} // namespace

Vector3 MovementUseCases::PositionOf(const Corvel::Entities::IEntity& entity) {
    return Require(CoreAPI::GetTransform(entity), "transform").Position();
}

Vector3 MovementUseCases::Accelerate(Vector3 velocity, Vector3 direction, float acceleration, float maxSpeed,
                                     float deltaTime) {
    if (direction.SqrMagnitude() <= 0.0f) return Vector3::Zero();
    float speed = velocity.Magnitude();
    // Only the length of the old velocity counts; its heading is dropped, so a turn is immediate.
    // From speed 3 with acceleration 10, a step of 0.1 and a maximum of 5, the speed becomes 4.
    // The direction should have unit length, since it scales the result.
    if (speed < maxSpeed) speed = Engine::Mathf::Clamp(speed + acceleration * deltaTime, -maxSpeed, maxSpeed);
    return direction * speed;
}

Vector3 MovementUseCases::Accelerate(Vector3 velocity, Vector3 direction, bool isGrounded, float maxSpeed,
                                     float airAcceleration, float deltaTime) {
    Vector3 result = isGrounded ? direction * maxSpeed
                                : Accelerate(velocity, direction, airAcceleration, maxSpeed, deltaTime);
    // Cuts what the steps above let through: an airborne speed of 7 with a maximum of 5 comes out
    // as 5, and so does a grounded direction longer than 1. A grounded direction of length 0.5
    // keeps its 2.5.
    return Vector3::ClampMagnitude(result, maxSpeed);
}

Vector3 MovementUseCases::Decelerate(Vector3 velocity, float deceleration, float deltaTime) {
    // MoveTowards stops at the target, so braking cannot reverse the motion: speed 1 with
    // deceleration 20 and a step of 0.1 ends at exactly zero.
    return Vector3::MoveTowards(velocity, Vector3::Zero(), deceleration * deltaTime);
}

Vector3 MovementUseCases::MovementStep(Vector3 velocity, float verticalVelocity, float deltaTime) {
    // The vertical speed is added to any y the velocity already has. (3, 0, 0) with -1 and a step
    // of 0.1 gives the displacement (0.3, -0.1, 0).
    return (velocity + Vector3::Up() * verticalVelocity) * deltaTime;
}

float MovementUseCases::Gravity(float verticalVelocity, float gravityMultiplier, float deltaTime) {
    return verticalVelocity + gravityMultiplier * GRAVITY * deltaTime;
}

// From v² = 2gh: a height of 2 needs sqrt(2 * 2 * 9.81), about 6.26. GRAVITY is negative, hence
// the minus sign; the height must not be negative.
float MovementUseCases::JumpForce(float jumpForce) { return Engine::Mathf::Sqrt(jumpForce * 2.0f * -GRAVITY); }

float MovementUseCases::EnterGround(float verticalVelocity, bool lastIsGrounded, bool isGrounded) {
    // Acts only on the change from air to ground: a fall at -8 becomes -1 on landing, and later
    // grounded frames return the speed they are given.
    return isGrounded && !lastIsGrounded ? ENTER_GROUND_GRAVITY : verticalVelocity;
}

bool MovementUseCases::IsOnSlope(Vector3 groundNormal, float slopeAngleLimit) {
    // The comparison is strict, so ground exactly at the limit still counts as walkable.
    return Vector3::Angle(groundNormal, Vector3::Up()) > slopeAngleLimit;
}

bool MovementUseCases::IsGrounded(bool controllerIsGrounded, Vector3 origin, float radius, int surfaceMask) {
    // The controller's own contact is enough; the sphere test runs only when it reports none.
    if (controllerIsGrounded) {
        P::Log("Is grounded cc");
        return true;
    }
    // Main thread only; the buffer is reused so the per-frame test allocates nothing.
    static std::array<std::shared_ptr<Engine::Physics::Collider>, GROUND_COLLIDERS_COUNT> s_colliders;
    int count = Engine::Physics::OverlapSphere(origin, radius, s_colliders, surfaceMask,
                                               Engine::Physics::QueryTriggerInteraction::Ignore);
    // Only the count is needed. Emptying the static buffer stops it from keeping colliders alive
    // between calls.
    for (auto& collider : s_colliders) collider.reset();
    P::Log(fmt::format("Size = {0}", count));
    return count > 0;
}

Vector3 MovementUseCases::GetSensitiveDirection(Vector3 direction, float sensitiveX, float sensitiveZ) {
    return {direction.x * sensitiveX, direction.y, direction.z * sensitiveZ};
}

Vector3 MovementUseCases::RotateToDirection(Vector3 inputDirection, Vector3 localScale) {
    if (inputDirection.x > 0.0f) return {1.0f, 1.0f, 1.0f};
    if (inputDirection.x < 0.0f) return {-1.0f, 1.0f, 1.0f};
    // Without sideways input the current facing stays. With input the whole scale is replaced, so
    // (2, 2, 2) and x = -0.3 give (-1, 1, 1).
    return localScale;
}

bool MovementUseCases::IsRightMoving(Vector3 moveDirection, bool isRightMoving) {
    if (moveDirection.x > 0.0f) return true;
    if (moveDirection.x < 0.0f) return false;
    return isRightMoving;
}

Vector3 MovementUseCases::GetDirectionScale(const Corvel::Entities::IEntity& entity, Vector3 targetPosition) {
    Vector3 scale = VisualOf(entity).LocalScale();
    float dx = targetPosition.x - PositionOf(entity).x;
    // Straight above, below or in line in depth, the target gives no side, so the current x scale
    // stays. Otherwise x becomes 1 or -1 while y and z are kept: (1, 2, 2) with a target on the
    // left gives (-1, 2, 2).
    float sign = dx > 0.0f ? 1.0f : dx < 0.0f ? -1.0f : scale.x;
    return {sign, scale.y, scale.z};
}

Vector3 MovementUseCases::GetDirectionScale(
    const Corvel::Entities::IEntity& entity,
    const Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>& target) {
    auto targetEntity = target.Value();
    if (!targetEntity) throw Engine::NullReferenceException("The target variable holds no entity");
    return GetDirectionScale(entity, PositionOf(*targetEntity));
}

Vector3 MovementUseCases::GetDirectionScale(Vector3 moveDirection) {
    // An x of zero counts as left here, as there is no earlier facing to fall back on.
    return {moveDirection.x > 0.0f ? 1.0f : -1.0f, 1.0f, 1.0f};
}

Vector3 MovementUseCases::GetDirection(Vector3 scale) {
    return scale.x > 0.0f ? Vector3::Right() : Vector3::Left();
}

Vector3 MovementUseCases::GetDirection(const Corvel::Entities::IEntity& entity) {
    return GetDirection(VisualOf(entity).LossyScale());
}

std::string_view MovementUseCases::GetDirectionName(Vector3 scale) { return scale.x >= 0.0f ? "Right" : "Left"; }

float MovementUseCases::GetSqrDistance(const Corvel::Entities::IEntity& source,
                                       const Corvel::Entities::IEntity& target) {
    // Compare this with a squared range: an offset of (3, 0, 4) gives 25 for a distance of 5.
    return CalculateTargetVector(source, target).SqrMagnitude();
}

float MovementUseCases::GetSqrDistance(const Corvel::Entities::IEntity& source, const Engine::Transform& target) {
    return (target.Position() - PositionOf(source)).SqrMagnitude();
}

Vector3 MovementUseCases::CalculateTargetVector(const Corvel::Entities::IEntity& source,
                                                const Corvel::Entities::IEntity& target) {
    return PositionOf(target) - PositionOf(source);
}

float MovementUseCases::GetDistanceX(const Corvel::Entities::IEntity& source, const Corvel::Entities::IEntity& target) {
    return Engine::Mathf::Abs(CalculateTargetVector(source, target).x);
}

float MovementUseCases::GetDistanceZ(const Corvel::Entities::IEntity& source, const Corvel::Entities::IEntity& target) {
    return Engine::Mathf::Abs(CalculateTargetVector(source, target).z);
}

void MovementUseCases::SetupReverseDirection(Engine::Nav::NavMeshAgent& agent, Vector3 targetPosition,
                                             int surfaceMask) {
    auto transform = agent.Transform();
    if (!transform) return;
    Vector3 position = transform->Position();
    Vector3 direction = (position - targetPosition).Normalized();
    // One unit straight away from the target, unless the cast below finds a surface within this
    // frame's travel; then its hit point is the destination.
    Vector3 destination = position + direction;
    Engine::Physics::RaycastHit hit;
    if (Engine::Physics::SphereCast(position, 0.2f, direction, hit, agent.Speed() * Engine::Time::DeltaTime(),
                                    surfaceMask))
        destination = hit.point;
    // An inactive or disabled agent gets no orders. Clearing the stop flag first lets a halted
    // agent follow the new destination.
    if (agent.IsActiveAndEnabled()) {
        agent.SetIsStopped(false);
        agent.SetDestination(destination);
    }
}

} // namespace Game::Core::Player
