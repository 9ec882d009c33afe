/*
 * Checks how a gun picks the point it aims at, draws its aim line, turns, and swaps the palm
 * sprite. The fixture sets up a hero and a weapon that share one gun transform, with a camera 10
 * units back, and tests place box colliders along the barrel. AimTargetBehaviour and
 * SetupAimTarget write hasTarget and target, and RenderAimLine reads those same variables to place
 * the line. Colliders must be synced to physics before a sweep can find them, which Box() does.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Aim/AimTargetBehaviour.h"
#include "Game/Gameplay/Player/Aim/AimUseCases.h"
#include "Game/Gameplay/Player/Aim/GunPalmRenderBehaviour.h"
#include "Game/Gameplay/Player/Aim/t_Line.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

namespace {

using namespace Corvel::Objects;
using Engine::Vector3;
using Game::Gameplay::AimUseCases;

// Compares each axis on its own, so a failure names the component that is off.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A hero with a gun aim at the origin and a weapon whose muzzle is 1 along its root's x.
class AimTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->Transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Rendering::Camera>();

        WeaponAPI::AddGunAimTransform(hero, gunAim->Transform());
        // The weapon sits in a reactive variable, so a test can empty the hero's hands by setting
        // it to null.
        WeaponAPI::AddWeapon(hero, std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(weapon));
        // A mask of -1 has every bit set, so boxes on any layer can be hit.
        WeaponAPI::AddAimMask(hero, std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>(Engine::LayerMask(-1)));
        WeaponAPI::AddAttackMask(hero, std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>(Engine::LayerMask(-1)));
        WeaponAPI::AddHasAimTarget(hero, hasTarget);
        WeaponAPI::AddIsAiming(hero, isAiming);
        CoreAPI::AddTargetPosition(hero, target);
        // The weapon uses the gun aim's own transform. With that transform at the origin and
        // unturned, the muzzle offset of (1, 0, 0) is also the world point x 1.
        CoreAPI::AddTransform(*weapon, gunAim->Transform());
        WeaponAPI::AddMuzzlePosition(*weapon, std::make_shared<Corvel::Elements::ReactiveVariable<Vector3>>(Vector3(1, 0, 0)));
        WeaponAPI::AddShootDistance(*weapon, std::make_shared<Corvel::Elements::ReactiveFloat>(10.0f));
    }

    // Puts a box at the position and returns its collider. The object is kept in objects so that
    // it lives past this call, and a one-unit box has its faces 0.5 from the centre, which the
    // expected hit points rely on.
    std::shared_ptr<Engine::Physics::BoxCollider> Box(Vector3 position) {
        auto object = Engine::GameObject::Create("Box");
        object->Transform()->SetPosition(position);
        objects.push_back(object);
        auto box = object->AddComponent<Engine::Physics::BoxCollider>();
        // Pushes the new position to physics at once. The tests query without stepping the engine,
        // so the sweep could otherwise miss the box or find it at its old place.
        Engine::Physics::SyncTransforms();
        return box;
    }

    std::shared_ptr<Engine::Rendering::Camera> camera;
    std::shared_ptr<Engine::GameObject> gunAim = Engine::GameObject::Create("GunAim");
    Corvel::Entities::Entity hero{"Hero"};
    std::shared_ptr<Corvel::Entities::Entity> weapon = std::make_shared<Corvel::Entities::Entity>("Weapon");
    std::shared_ptr<Corvel::Elements::ReactiveBool> hasTarget = std::make_shared<Corvel::Elements::ReactiveBool>();
    std::shared_ptr<Corvel::Elements::ReactiveBool> isAiming = std::make_shared<Corvel::Elements::ReactiveBool>(true);
    // A start value that none of the sweeps here can produce, so a target still at (9, 9, 9)
    // proves that nothing was written.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<Vector3>> target =
        std::make_shared<Corvel::Elements::ReactiveVariable<Vector3>>(Vector3(9, 9, 9));
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

TEST_F(AimTest, TheSweepTakesTheHitNearestOnScreenAndKeepsTheLastPointOnAMiss) {
    Game::Gameplay::AimTargetBehaviour behaviour;
    behaviour.Init(hero);
    // No box exists yet, so this update covers the plain miss: the flag is false and the target
    // keeps its start value.
    behaviour.OnUpdate(hero, 0.02f);
    EXPECT_FALSE(hasTarget->Value());
    ExpectNear(target->Value(), {9, 9, 9});

    // The near box is met first along the barrel; the deep one lies nearer the aim point on screen.
    const auto nearBox = Box({3, 0, -3});
    // The camera looks from z -10, so the near face at x 2.5 has depth 7 and projects to 2.5 / 7 =
    // 0.36, while the deep one at x 3.5 has depth 13 and projects to 3.5 / 13 = 0.27. The deep box
    // is farther along the barrel but closer to the aim point on screen.
    const auto deepBox = Box({4, 0, 3});
    std::array<Engine::Physics::RaycastHit, AimUseCases::MAX_HITS> hits;
    const int count = AimUseCases::GetAllHits(camera->Transform()->Position(), {0, 0, 0}, *gunAim->Transform(), 10,
                                              Engine::LayerMask(-1), hits);
    // Both boxes must be in the sweep. With only the deep one hit, the check on the chosen target
    // would pass without any choice being made.
    ASSERT_EQ(count, 2);
    behaviour.OnUpdate(hero, 0.02f);
    EXPECT_TRUE(hasTarget->Value());
    // The hit is on the box's left face: 4 - 0.5 = 3.5.
    EXPECT_NEAR(target->Value().x, 3.5f, 1e-3f);

    // Facing left the sweep runs along -x.
    gunAim->Transform()->SetLocalScale({-1, 1, 1});
    Box({-2, 0, 0});
    behaviour.OnUpdate(hero, 0.02f);
    // Coming from the right, the sweep meets the face at -2 + 0.5 = -1.5. The boxes on the right
    // are still there but lie behind the barrel.
    EXPECT_NEAR(target->Value().x, -1.5f, 1e-3f);

    // Out of range, or no weapon held: nothing changes.
    gunAim->Transform()->SetLocalScale({1, 1, 1});
    // The closest box on the right starts at x 2.5, beyond a range of 1, so the flag drops while
    // the target keeps the -1.5 found before.
    WeaponAPI::GetShootDistance(*weapon)->SetValue(1.0f);
    behaviour.OnUpdate(hero, 0.02f);
    EXPECT_FALSE(hasTarget->Value());
    EXPECT_NEAR(target->Value().x, -1.5f, 1e-3f);
    // The range is restored first, so the boxes are in reach again and only the missing weapon can
    // keep the flag false.
    WeaponAPI::GetShootDistance(*weapon)->SetValue(10.0f);
    WeaponAPI::GetWeapon(hero)->SetValue(nullptr);
    behaviour.OnUpdate(hero, 0.02f);
    EXPECT_FALSE(hasTarget->Value());
}

TEST_F(AimTest, EqualScreenDistancesKeepTheFirstHitAndTheOriginIsNoTarget) {
    Box({3, 0, 0});
    // An exact copy of the first box gives two hits with the same screen distance, which leaves
    // only their order in the buffer to decide.
    Box({3, 0, 0});
    std::array<Engine::Physics::RaycastHit, AimUseCases::MAX_HITS> hits;
    ASSERT_EQ(AimUseCases::GetAllHits(camera->Transform()->Position(), {0, 0, 0}, *gunAim->Transform(), 10, Engine::LayerMask(-1), hits), 2);
    Engine::Physics::RaycastHit nearest;
    ASSERT_TRUE(AimUseCases::TryGetNearestHit(*camera, {0, 0, 0}, *gunAim->Transform(), 10, Engine::LayerMask(-1), nearest));
    // A later hit must be strictly closer to replace the current one, so on a tie the first entry
    // of the buffer stays.
    EXPECT_EQ(nearest.collider, hits[0].collider);

    // A box around the aim point is hit at the start, at the zero point: no target.
    objects.clear();
    Box({0, 0, 0});
    AimUseCases::SetupAimTarget(hero, *camera, *gunAim->Transform(), 10, Engine::LayerMask(-1));
    EXPECT_FALSE(hasTarget->Value());
}

TEST_F(AimTest, TheAimLineHidesJustPastTheMuzzleAndStretchesToTheEnd) {
    auto lineObject = Engine::GameObject::Create("Line");
    auto line = lineObject->AddComponent<Game::Gameplay::t_Line>();
    auto drawn = Engine::GameObject::Create("Drawn");
    line->SetLine(drawn->Transform());
    line->SetOriginOffset(0.5f);

    struct Case {
        bool aiming;
        bool hasTarget;
        Vector3 end;
        bool shown;
    };
    // The muzzle is at x 1.
    const std::vector<Case> cases{
        {true, true, {1.1f, 0, 0}, false},  // between the pivot and 0.16 past the muzzle
        {true, true, {1.2f, 0, 0}, true},
        {true, true, {-3, 0, 0}, true},     // behind the pivot
        {false, true, {5, 0, 0}, false},
    };
    for (const auto& c : cases) {
        isAiming->SetValue(c.aiming);
        hasTarget->SetValue(c.hasTarget);
        target->SetValue(c.end);
        Game::Gameplay::AimUseCases::RenderAimLine(hero, *line);
        // Visibility is the line object's own active flag. The end's x is printed on failure
        // because the cases have no names.
        EXPECT_EQ(lineObject->ActiveSelf(), c.shown) << c.end.x;
    }

    // No target: the barrel's ray, to a wall or its full range.
    isAiming->SetValue(true);
    hasTarget->SetValue(false);
    AimUseCases::RenderAimLine(hero, *line);
    ExpectNear(drawn->Transform()->Position(), {5.25f, 0, 0});  // from 10 back to 0.5 short of the pivot
    // The line spans x 0.5, the origin offset, to x 10, the full range: its length is 9.5 and its
    // middle (0.5 + 10) / 2 = 5.25. The length goes into the z scale because the drawn object
    // looks along its z axis.
    EXPECT_FLOAT_EQ(drawn->Transform()->LocalScale().z, 9.5f);
    ExpectNear(drawn->Transform()->Forward(), {1, 0, 0});  // looking from the origin to the end
    Box({4, 0, 0});
    AimUseCases::RenderAimLine(hero, *line);
    // The wall's near face is at 4 - 0.5 = 3.5, so the line is 3.5 - 0.5 = 3 long.
    EXPECT_FLOAT_EQ(drawn->Transform()->LocalScale().z, 3.0f);
}

TEST_F(AimTest, TheGunTurnsTowardTheDirectionWithItsFacingSign) {
    struct Case {
        float scaleX;
        Vector3 direction;
        float expectedZ;  // degrees, full turn
    };
    // Left-facing guns measure from the -x side, so pointing left is 0 for them.
    const std::vector<Case> cases{
        {1, {1, 0, 0}, 0},
        {1, {0, 1, 0}, 90},
        {1, {1, 1, 0}, 45},
        {-1, {-1, 0, 0}, 0},
        {-1, {0, 1, 0}, 270},  // -90 from the left-facing start
    };
    for (const auto& c : cases) {
        // Each case starts from no rotation, as the turn is computed from the transform's present
        // rotation and scale.
        gunAim->Transform()->SetRotation(Engine::Quaternion::Identity());
        gunAim->Transform()->SetLocalScale({c.scaleX, 1, 1});
        // GetRotation takes no delta time, so the step has to set the frame time that the rate is
        // multiplied by.
        Step(0.02f);
        // A rate of 1 / dt turns the whole way in one frame.
        const auto rotation = AimUseCases::GetRotation(*gunAim->Transform(), c.direction, 1.0f / 0.02f);
        EXPECT_NEAR(rotation.EulerAngles().z, c.expectedZ, 1e-2f) << c.direction.x << " " << c.direction.y;
    }
    // Half the way at half the rate, and back toward no rotation.
    gunAim->Transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 80));
    // The share is 0.5 / 0.02 x 0.02 = 0.5, which takes 80 degrees to 40. It uses the frame time
    // left by the last Step in the loop.
    EXPECT_NEAR(AimUseCases::GetDefaultRotation(*gunAim->Transform(), 0.5f / 0.02f).EulerAngles().z, 40, 1e-2f);
}

TEST_F(AimTest, ThePalmFollowsTheWeaponUntilDisposed) {
    auto enabled = std::make_shared<Corvel::Elements::ReactiveBool>(true);
    WeaponAPI::AddIsEnableWeapon(hero, enabled);
    auto palm = Engine::GameObject::Create("Palm")->AddComponent<Engine::Rendering::SpriteRenderer>();
    auto empty = std::make_shared<Engine::Sprite>();
    auto holding = std::make_shared<Engine::Sprite>();
    Game::Gameplay::GunPalmRenderBehaviour behaviour(palm, empty, holding);
    behaviour.Init(hero);
    // The weapon was already enabled before Init, so the sprite comes from the current value and
    // not from a change.
    EXPECT_EQ(palm->Sprite(), holding);
    enabled->SetValue(false);
    EXPECT_EQ(palm->Sprite(), empty);
    behaviour.Dispose(hero);
    enabled->SetValue(true);
    // The variable did change to true after Dispose. A subscription left behind would have put the
    // holding sprite back.
    EXPECT_EQ(palm->Sprite(), empty);
}

} // namespace
