/*
 * Checks the registry of auto-aim targets: which one it picks, how it turns that into a direction,
 * and how entities enter and leave it. Tests place bare transforms and walls around a gun at or
 * near the origin and query the registry directly. The last test goes through entity behaviours,
 * which reach the registry by way of the game context. A zero vector is the answer for no target
 * throughout, so a target exactly at the world origin cannot be told from none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/InteractiveObjectsAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectDisposeOnDeathBehaviour.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectDisposeOnExplosionBehaviour.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectInitBehaviour.h"
#include "Game/Gameplay/Player/Aim/AutoAimObjectsManager.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

namespace {

using Engine::Vector3;

// A layer index, not a mask: the registry's mask is built from it as 1 << 8 = 256.
constexpr int MAIN_WALL = 8;

class AutoAimTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Layers::SetName(MAIN_WALL, "MainWall");
        auto camera = Engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        camera->Transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Rendering::Camera>();
    }
    void TearDown() override {
        // Layer names are global, so the name given in SetUp is removed before the next test.
        Engine::Layers::Reset();
        EngineTest::TearDown();
    }

    // Makes a target object and returns its transform. The object is held in objects, in creation
    // order, because a registered transform alone is not relied on to keep its object alive.
    std::shared_ptr<Engine::Transform> Point(Vector3 position) {
        auto object = Engine::GameObject::Create("Target");
        object->Transform()->SetPosition(position);
        objects.push_back(object);
        return object->Transform();
    }
    void Wall(Vector3 position) {
        auto object = Engine::GameObject::Create("Wall");
        object->SetLayer(MAIN_WALL);
        object->Transform()->SetPosition(position);
        object->AddComponent<Engine::Physics::BoxCollider>();
        objects.push_back(object);
        // Makes the collider known to physics at its new position, since the line-of-sight query
        // may run without an engine step.
        Engine::Physics::SyncTransforms();
    }

    AutoAimObjectsManager registry{Engine::LayerMask(1 << MAIN_WALL)};
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(AutoAimTest, TheNearestTargetIsTheClosestInReach) {
    struct Case {
        std::vector<Vector3> targets;
        Vector3 expected;
    };
    // The reach is 7.5 along x and 3.3 along z, both inclusive and on either side. In the second
    // row neither target qualifies: 7.6 is over the x limit and 3.4 over the z limit.
    const std::vector<Case> cases{
        {{}, Vector3::Zero()},
        {{{7.6f, 0, 0}, {1, 0, 3.4f}}, Vector3::Zero()},   // just out of x, just out of z
        {{{7.5f, 0, 0}}, {7.5f, 0, 0}},                    // exactly at the aim distance
        {{{-2, 0, 3.3f}}, {-2, 0, 3.3f}},                  // exactly at the aim depth, behind
        {{{5, 0, 0}, {-3, 1, 0}, {4, 0, 0}}, {-3, 1, 0}},  // either side: the closest
        {{{0, 2, 0}, {2, 0, 0}, {0, -2, 0}}, {0, 2, 0}},   // equal distances: the first registered
    };
    for (const auto& c : cases) {
        // A new registry for each case, as targets from earlier rows would still be registered and
        // could win.
        AutoAimObjectsManager fresh{Engine::LayerMask(1 << MAIN_WALL)};
        for (const auto& t : c.targets) fresh.AddAutoAimObjects(Point(t));
        ExpectNear(fresh.GetNearestTargetPosition({0, 0, 0}), c.expected);
    }
}

TEST_F(AutoAimTest, WallsInactiveAndGoneTargetsAreSkipped) {
    const auto behindWall = Point({2, 0, 0});
    const auto inactive = Point({1, 0, 0});
    auto gone = Point({0.5f, 0, 0});
    const auto far = Point({-5, 0, 0});
    Wall({1.5f, 0, 0});  // x 1..2, between the gun and the first target only
    inactive->GameObject()->SetActive(false);
    for (const auto& t : {behindWall, inactive, gone, far}) registry.AddAutoAimObjects(t);
    // Destroyed only after it was registered, so the registry is left with an entry whose target
    // no longer exists.
    Engine::DestroyImmediate(gone->GameObject());
    // Index 2 is the third Point() call above. The list's reference must go along with the local
    // one, or the object would be kept alive by the test itself.
    objects.erase(objects.begin() + 2);
    gone.reset();
    Step();

    // The other three are all closer: one is hidden by the wall, one inactive and one destroyed.
    // Only the target 5 units away is left.
    ExpectNear(registry.GetNearestTargetPosition({0, 0, 0}), {-5, 0, 0});
    inactive->GameObject()->SetActive(true);  // the registration stays while inactive
    // This target stands at x 1, right on the wall's near face, and still counts as visible.
    ExpectNear(registry.GetNearestTargetPosition({0, 0, 0}), {1, 0, 0});
}

TEST_F(AutoAimTest, RemovalTakesOneRegistrationAndIgnoresStrangers) {
    const auto a = Point({1, 0, 0});
    registry.AddAutoAimObjects(a);
    // Duplicates are kept as separate entries, so the count goes to 2.
    registry.AddAutoAimObjects(a);
    // This transform was never registered, so removing it leaves both entries alone.
    registry.RemoveAutoAimObjects(Point({3, 0, 0}));
    EXPECT_EQ(registry.Count(), 2u);
    registry.RemoveAutoAimObjects(a);
    EXPECT_EQ(registry.Count(), 1u);
    // One entry of the pair is still there, so the target can still be found.
    ExpectNear(registry.GetNearestTargetPosition({0, 0, 0}), {1, 0, 0});
}

TEST_F(AutoAimTest, TheDirectionRunsBetweenScreenPoints) {
    EXPECT_EQ(registry.GetRotationToNearestTarget({0, 0, 0}), Vector3::Zero());
    registry.AddAutoAimObjects(Point({-3, 3, 0}));
    const Vector3 d = registry.GetRotationToNearestTarget({0, 0, 0});
    // Gun and target have the same depth, so the projection scales x and y alike and the screen
    // direction keeps the world's slope: (-3, 3) becomes (-0.7071, 0.7071).
    ExpectNear(d, Vector3(-1, 1, 0).Normalized());

    // A target at the world origin counts as none.
    AutoAimObjectsManager atOrigin;
    atOrigin.AddAutoAimObjects(Point({0, 0, 0}));
    // Seen from (1, 0, 0) the direction would be left, but the zero position is taken as no target
    // before a direction is formed.
    EXPECT_EQ(atOrigin.GetRotationToNearestTarget({1, 0, 0}), Vector3::Zero());
}

TEST_F(AutoAimTest, TargetsRegisterAtInitAndLeaveAtDeathExplosionAndDispose) {
    auto contextObject = Engine::GameObject::Create("GameContext");
    auto context = contextObject->AddComponent<Game::Core::Player::GameContext>();
    auto shared = std::make_shared<AutoAimObjectsManager>();
    Corvel::Contexts::GameContextAPI::AddAutoAimObjectsManager(*context, shared);

    auto isDead = std::make_shared<Corvel::Elements::ReactiveBool>();
    auto exploded = std::make_shared<Corvel::Elements::Event<>>();
    // Builds an entity with the three behaviours and initialises it, which registers its
    // transform. The dead flag and the explosion event are captured and shared, so a change to
    // either reaches every entity made here.
    auto make = [&](Corvel::Entities::Entity& entity, Vector3 at) {
        Corvel::Objects::InteractiveObjectsAPI::AddAutoAimObjectTransform(entity, Point(at));
        Corvel::Objects::LifeAPI::AddIsDead(entity, isDead);
        Corvel::Objects::InteractiveObjectsAPI::AddOnExplosionEvent(entity, exploded);
        entity.AddBehaviour(std::make_shared<AutoAimObjectInitBehaviour>());
        entity.AddBehaviour(std::make_shared<AutoAimObjectDisposeOnDeathBehaviour>());
        entity.AddBehaviour(std::make_shared<AutoAimObjectDisposeOnExplosionBehaviour>());
        entity.Init();
    };
    Corvel::Entities::Entity enemy{"Enemy"};
    make(enemy, {2, 0, 0});
    EXPECT_EQ(shared->Count(), 1u);
    isDead->SetValue(true);
    EXPECT_EQ(shared->Count(), 0u);
    // Clearing the shared flag also lets the entities made below start alive.
    isDead->SetValue(false);  // revived: not registered again
    EXPECT_EQ(shared->Count(), 0u);

    Corvel::Entities::Entity barrel{"Barrel"}, other{"Other"};
    make(barrel, {3, 0, 0});
    make(other, {4, 0, 0});
    // One call reaches both barrels through the shared event, so two targets leave at once.
    exploded->Invoke();
    EXPECT_EQ(shared->Count(), 0u);

    Corvel::Entities::Entity late{"Late"};
    // Made after the explosion, and an event holds no state, so this entity registers as usual.
    make(late, {5, 0, 0});
    late.Dispose();
    EXPECT_EQ(shared->Count(), 0u);
    Corvel::Entities::Entity afterScene{"AfterScene"};
    make(afterScene, {6, 0, 0});
    // Takes away the context but not the registry, which the test still owns through shared.
    Engine::DestroyImmediate(contextObject);
    Step();
    afterScene.Dispose();  // no context any more: nothing to do
    // Without the context the behaviour has no way to the registry, so the entry made at Init is
    // still counted.
    EXPECT_EQ(shared->Count(), 1u);
}

} // namespace
