#pragma once

#include <memory>
#include <string_view>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine {
class Transform;
}
namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Core::Player {

// Movement arithmetic, facing and distances of heroes and enemies. Pure functions of their
// arguments, except those that read an entity's transforms (CoreAPI.Transform, VisualTransform):
// an entity without the transform they need throws NullReferenceException.
class MovementUseCases final {
public:
    MovementUseCases() = delete;

    static constexpr float GRAVITY = -9.81f;
    static constexpr float ENTER_GROUND_GRAVITY = -1.0f;
    // How many surface colliders the grounded sphere test looks at.
    static constexpr int GROUND_COLLIDERS_COUNT = 10;

    // Along a non-zero direction, gains `acceleration` per second up to maxSpeed; a speed already at
    // or above maxSpeed stays. A zero direction gives zero.
    static Engine::Vector3 Accelerate(Engine::Vector3 velocity, Engine::Vector3 direction, float acceleration,
                                      float maxSpeed, float deltaTime);
    // Grounded: full speed at once; airborne: the first form with airAcceleration. Limited to maxSpeed.
    static Engine::Vector3 Accelerate(Engine::Vector3 velocity, Engine::Vector3 direction, bool isGrounded,
                                      float maxSpeed, float airAcceleration, float deltaTime);
    static Engine::Vector3 Decelerate(Engine::Vector3 velocity, float deceleration, float deltaTime);
    static Engine::Vector3 MovementStep(Engine::Vector3 velocity, float verticalVelocity, float deltaTime);
    static float Gravity(float verticalVelocity, float gravityMultiplier, float deltaTime);
    // The launch speed that reaches a height of jumpForce under plain gravity.
    static float JumpForce(float jumpForce);
    // ENTER_GROUND_GRAVITY on the frame of landing, else verticalVelocity.
    static float EnterGround(float verticalVelocity, bool lastIsGrounded, bool isGrounded);
    static bool IsOnSlope(Engine::Vector3 groundNormal, float slopeAngleLimit);
    static bool IsGrounded(bool controllerIsGrounded, Engine::Vector3 origin, float radius, int surfaceMask);

    static Engine::Vector3 GetSensitiveDirection(Engine::Vector3 direction, float sensitiveX, float sensitiveZ);
    static Engine::Vector3 RotateToDirection(Engine::Vector3 inputDirection, Engine::Vector3 localScale);
    static bool IsRightMoving(Engine::Vector3 moveDirection, bool isRightMoving);

    static Engine::Vector3 GetDirectionScale(const Corvel::Entities::IEntity& entity, Engine::Vector3 targetPosition);
    static Engine::Vector3 GetDirectionScale(
        const Corvel::Entities::IEntity& entity,
        const Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>& target);
    static Engine::Vector3 GetDirectionScale(Engine::Vector3 moveDirection);
    static Engine::Vector3 GetDirection(Engine::Vector3 scale);
    static Engine::Vector3 GetDirection(const Corvel::Entities::IEntity& entity);
    static std::string_view GetDirectionName(Engine::Vector3 scale);

    static float GetSqrDistance(const Corvel::Entities::IEntity& source, const Corvel::Entities::IEntity& target);
    static float GetSqrDistance(const Corvel::Entities::IEntity& source, const Engine::Transform& target);
    static Engine::Vector3 CalculateTargetVector(const Corvel::Entities::IEntity& source,
                                                 const Corvel::Entities::IEntity& target);
    static float GetDistanceX(const Corvel::Entities::IEntity& source, const Corvel::Entities::IEntity& target);
    static float GetDistanceZ(const Corvel::Entities::IEntity& source, const Corvel::Entities::IEntity& target);

    // Sends the agent away from the target, as far as it gets in this frame or up to a surface.
    static void SetupReverseDirection(Engine::Nav::NavMeshAgent& agent, Engine::Vector3 targetPosition, int surfaceMask);

    // The entity's CoreAPI.Transform position; throws NullReferenceException without one.
    static Engine::Vector3 PositionOf(const Corvel::Entities::IEntity& entity);
};

} // namespace Game::Core::Player
