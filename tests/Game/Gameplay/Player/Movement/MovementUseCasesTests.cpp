/*
 * Checks the movement formulas against hand-worked numbers, through static calls that take their
 * inputs and return a result. Plain tests cover the formulas that need only vectors and numbers.
 * The fixture serves those that read transforms from entities or query the physics scene, and its
 * log shows which way the ground check went.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Movement/MovementUseCases.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

using Corvel::Entities::Entity;
using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Engine::Vector3;
using Game::Core::Player::MovementUseCases;

namespace {

// The tolerance of 1e-5 per component is enough here, as single formulas are compared and no error
// adds up over frames.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class MovementUseCasesTest : public EngineTesting::EngineTest {
protected:
    // An entity at x with its visual scaled by visualScale.
    std::shared_ptr<Entity> Body(float x, Vector3 visualScale = Vector3::One()) {
        auto body = Engine::GameObject::Create("Body");
        body->Transform()->SetPosition({x, 0.0f, 0.0f});
        auto visual = Engine::GameObject::Create("Visual");
        visual->Transform()->SetParent(body->Transform());
        visual->Transform()->SetLocalScale(visualScale);
        auto entity = std::make_shared<Entity>("Body");
        // Positions are read from the entity's own transform and facing from the visual's scale,
        // so both have to be on the entity.
        CoreAPI::AddTransform(*entity, body->Transform());
        CoreAPI::AddVisualTransform(*entity, visual->Transform());
        return entity;
    }
};

} // namespace

TEST(MovementUseCases, AccelerationDecelerationAndGravity) {
    // Grounded: full speed along the input at once; airborne: ramps, and turns with the input.
    ExpectVector(MovementUseCases::Accelerate(Vector3::Zero(), Vector3::Right(), true, 4.0f, 2.0f, 0.02f), {4, 0, 0});
    ExpectVector(MovementUseCases::Accelerate(Vector3::Right(), Vector3::Left(), false, 4.0f, 2.0f, 0.5f), {-2, 0, 0});
    // 5 + 2 * 0.5 = 6 is cut to the top speed of 4.
    ExpectVector(MovementUseCases::Accelerate({5, 0, 0}, Vector3::Right(), false, 4.0f, 2.0f, 0.5f), {4, 0, 0});
    // The overload without the grounded flag treats excess speed otherwise: 5 is over the limit
    // and stays 5. With no direction, as in the next call, the result is zero and not the old
    // velocity.
    ExpectVector(MovementUseCases::Accelerate({5, 0, 0}, Vector3::Right(), 2.0f, 4.0f, 0.5f), {5, 0, 0});
    ExpectVector(MovementUseCases::Accelerate({1, 0, 0}, Vector3::Zero(), 2.0f, 4.0f, 0.5f), Vector3::Zero());

    EXPECT_TRUE(MovementUseCases::Decelerate({0.05f, 0, 0}, 10.0f, 0.01f).Equals(Vector3::Zero()));
    ExpectVector(MovementUseCases::Decelerate({0, 0, 3}, 10.0f, 0.1f), {0, 0, 2});
    // Lateral and vertical speed come in separately and are joined into one displacement: (2, 0,
    // 1) * 0.5 s, with -1 * 0.5 s as y.
    ExpectVector(MovementUseCases::MovementStep({2, 0, 1}, -1.0f, 0.5f), {1, -0.5f, 0.5f});

    // 0 - 9.81 * 2 * 0.5 s, with 2 as the gravity multiplier.
    EXPECT_FLOAT_EQ(MovementUseCases::Gravity(0.0f, 2.0f, 0.5f), -9.81f);
    // The formula is sqrt(2 * 9.81 * height), so doubling the height raises the speed only by
    // sqrt(2), from 4.43 to 6.26.
    EXPECT_NEAR(MovementUseCases::JumpForce(1.0f), 4.4294f, 1e-4f);
    EXPECT_NEAR(MovementUseCases::JumpForce(2.0f), 6.2642f, 1e-4f);
    // The step from false to true, the moment of landing, swaps the speed for -1. Staying grounded
    // or staying in the air returns it as it came.
    EXPECT_FLOAT_EQ(MovementUseCases::EnterGround(-8.0f, false, true), -1.0f);
    EXPECT_FLOAT_EQ(MovementUseCases::EnterGround(-8.0f, true, true), -8.0f);
    EXPECT_FLOAT_EQ(MovementUseCases::EnterGround(-8.0f, false, false), -8.0f);
}

TEST(MovementUseCases, SlopesFacingAndDirections) {
    EXPECT_FALSE(MovementUseCases::IsOnSlope(Vector3::Up(), 45.0f));
    // This normal is 45 degrees from up; the limits of 44 and 46 sit on either side to keep
    // rounding out of the result.
    EXPECT_TRUE(MovementUseCases::IsOnSlope(Vector3{1, 1, 0}.Normalized(), 44.0f));
    EXPECT_FALSE(MovementUseCases::IsOnSlope(Vector3{1, 1, 0}.Normalized(), 46.0f));
    EXPECT_FALSE(MovementUseCases::IsOnSlope(Vector3::Zero(), 0.0f)); // a zero normal is flat
    // The zero normal counts as an angle of 0 and the comparison is strict: 0 > 0 fails, while 0 >
    // -1 holds.
    EXPECT_TRUE(MovementUseCases::IsOnSlope(Vector3::Zero(), -1.0f));

    ExpectVector(MovementUseCases::GetSensitiveDirection({1, 2, 1}, 0.5f, 0.95f), {0.5f, 2, 0.95f});
    // The x of the direction sets the sign of the scale's x; when it is zero, as in the third
    // call, the scale comes back unchanged.
    ExpectVector(MovementUseCases::RotateToDirection({0.1f, 0, 0}, {-1, 1, 1}), {1, 1, 1});
    ExpectVector(MovementUseCases::RotateToDirection({-0.1f, 0, 0}, {1, 1, 1}), {-1, 1, 1});
    ExpectVector(MovementUseCases::RotateToDirection({0, 0, 1}, {-1, 2, 1}), {-1, 2, 1});
    EXPECT_TRUE(MovementUseCases::IsRightMoving({1, 0, 0}, false));
    EXPECT_FALSE(MovementUseCases::IsRightMoving({-1, 0, 0}, true));
    EXPECT_TRUE(MovementUseCases::IsRightMoving({0, 0, 1}, true));

    ExpectVector(MovementUseCases::GetDirectionScale({0, 0, 1}), {-1, 1, 1});
    ExpectVector(MovementUseCases::GetDirectionScale({0.2f, 0, 0}), {1, 1, 1});
    ExpectVector(MovementUseCases::GetDirection(Vector3::Zero()), Vector3::Left());
    ExpectVector(MovementUseCases::GetDirection(Vector3::One()), Vector3::Right());
    // A zero x lands on different sides: GetDirection above gives Left for it, while the name is
    // Right. The two are not interchangeable at zero.
    EXPECT_EQ(MovementUseCases::GetDirectionName(Vector3::Zero()), "Right");
    EXPECT_EQ(MovementUseCases::GetDirectionName({-1, 1, 1}), "Left");
}

TEST_F(MovementUseCasesTest, EntitiesFaceAndMeasureByTheirTransforms) {
    auto hero = Body(1.0f, {-1, 2, 3});
    auto enemy = Body(4.0f);
    // The hero stands at x = 1, so 5 lies to its right. Only the sign of x changes; the sizes 1, 2
    // and 3 of the visual's scale are kept.
    ExpectVector(MovementUseCases::GetDirectionScale(*hero, Vector3{5, 0, 0}), {1, 2, 3});
    ExpectVector(MovementUseCases::GetDirectionScale(*hero, Vector3{0, 0, 0}), {-1, 2, 3});
    ExpectVector(MovementUseCases::GetDirectionScale(*hero, Vector3{1, 9, 9}), {-1, 2, 3}); // same x keeps it
    Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>> target(enemy);
    ExpectVector(MovementUseCases::GetDirectionScale(*hero, target), {1, 2, 3});
    ExpectVector(MovementUseCases::GetDirection(*hero), Vector3::Left());
    ExpectVector(MovementUseCases::GetDirection(*enemy), Vector3::Right());

    // Puts the enemy (3, 0, -4) away from the hero, so the squared distance is 9 + 16 = 25.
    CoreAPI::GetTransform(*enemy)->SetPosition({4, 0, -4});
    EXPECT_FLOAT_EQ(MovementUseCases::GetSqrDistance(*hero, *enemy), 25.0f);
    EXPECT_FLOAT_EQ(MovementUseCases::GetSqrDistance(*hero, *CoreAPI::GetTransform(*enemy)), 25.0f);
    ExpectVector(MovementUseCases::CalculateTargetVector(*hero, *enemy), {3, 0, -4});
    EXPECT_FLOAT_EQ(MovementUseCases::GetDistanceX(*enemy, *hero), 3.0f);
    EXPECT_FLOAT_EQ(MovementUseCases::GetDistanceZ(*hero, *enemy), 4.0f);

    // An entity without transforms, and a target variable that holds null, end in an exception and
    // not in a default direction.
    Entity bare;
    EXPECT_THROW(MovementUseCases::GetDirection(bare), Engine::NullReferenceException);
    target.SetValue(nullptr);
    EXPECT_THROW(MovementUseCases::GetDirectionScale(*hero, target), Engine::NullReferenceException);
}

TEST_F(MovementUseCasesTest, GroundedByTheControllerOrBySurfacesUnderTheSphere) {
    // A true controller flag settles the question: the test has no collider yet, and the log has
    // no surface count for this call.
    EXPECT_TRUE(MovementUseCases::IsGrounded(true, Vector3::Zero(), 0.1f, -1));
    auto floor = Engine::GameObject::Create("Floor")->AddComponent<Engine::Physics::BoxCollider>();
    floor->SetSize({10, 1, 10});
    auto trigger = Engine::GameObject::Create("Zone")->AddComponent<Engine::Physics::BoxCollider>();
    trigger->Transform()->SetPosition({20, 0, 0});
    trigger->SetIsTrigger(true);
    Engine::Physics::SyncTransforms();
    // The floor is centred on the origin with its top at 0.5. A sphere at 0.55 with radius 0.1
    // reaches down to 0.45 and touches it; at y = 2 it does not.
    EXPECT_TRUE(MovementUseCases::IsGrounded(false, {0, 0.55f, 0}, 0.1f, -1));
    EXPECT_FALSE(MovementUseCases::IsGrounded(false, {0, 2, 0}, 0.1f, -1));
    EXPECT_FALSE(MovementUseCases::IsGrounded(false, {20, 0, 0}, 0.1f, -1)); // triggers are not ground
    // The same spot as the first hit, but a mask of 0 selects no layer, while -1 has every bit
    // set.
    EXPECT_FALSE(MovementUseCases::IsGrounded(false, {0, 0.55f, 0}, 0.1f, 0));
    EXPECT_EQ(log->Messages(),
              (std::vector<std::string>{"Is grounded cc", "Size = 1", "Size = 0", "Size = 0", "Size = 0"}));
}
