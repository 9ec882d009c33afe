/*
 * Drives the physics components through scene objects, fixed steps and global queries, and checks
 * the results a game script would see. Moves, layer changes and new listeners reach the physics
 * world at a step, while SyncTransforms or enabling a component can bring a pose across sooner, so
 * the place of each Step call decides what a test proves. Handlers attached by Watch append to a
 * shared journal, and Take empties it, so an expectation covers only what was reported since the
 * previous Take.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

// Builds scene objects and records their callbacks as text, so that one comparison checks which
// callbacks came, in what order and for which pair.
class PhysicsComponents : public EngineTesting::EngineTest {
protected:
    std::vector<std::string> journal;

    // The position and layer are set before the caller adds a component, so a collider starts at
    // its intended place and not at the origin.
    std::shared_ptr<GameObject> Object(const std::string& name, Vector3 position, int layer = 0)
    {
        auto object = GameObject::Create(name);
        object->Transform()->SetPosition(position);
        object->SetLayer(layer);
        return object;
    }

    std::shared_ptr<BoxCollider> Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0)
    {
        auto box = Object(name, position, layer)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // Subscribes to all three trigger signals and to collision enter. Each of these subscriptions
    // counts as a listener, which matters to tests about pairs that are tracked only while
    // listened to.
    void Watch(const std::shared_ptr<Collider>& collider)
    {
        auto name = collider->GameObject()->Name();
        // The name is copied into each handler, so an entry can be written without going back to
        // the watched collider. The suffix appears only for a callback raised outside the fixed
        // phase, and makes the exact comparisons in the tests fail.
        auto record = [this, name](const char* what) {
            return [this, name, what](const std::shared_ptr<Collider>& other) {
                journal.push_back(name + "." + what + "(" + other->GameObject()->Name() + ")" +
                                  (Time::InFixedTimeStep() ? "" : " outside the fixed step"));
            };
        };
        collider->OnTriggerEnter.Subscribe(record("enter"));
        collider->OnTriggerStay.Subscribe(record("stay"));
        collider->OnTriggerExit.Subscribe(record("exit"));
        collider->OnCollisionEnter.Subscribe([this, name](const Collision& c) {
            journal.push_back(name + ".collision(" + c.collider->GameObject()->Name() + ", body " +
                              (c.rigidbody ? c.rigidbody->GameObject()->Name() : "none") + ")");
        });
    }

    // Hands over the entries and starts afresh. The clear is needed because a moved-from vector is
    // valid but its contents are unspecified.
    std::vector<std::string> Take()
    {
        auto taken = std::move(journal);
        journal.clear();
        return taken;
    }
};

} // namespace

TEST_F(PhysicsComponents, TriggersReportBothSidesInTheFixedPhase)
{
    auto zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto ball = Object("ball", {-3, 0, 0})->AddComponent<SphereCollider>();
    Watch(zone);
    Watch(ball);

    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{});
    // The zone spans -1 to 1 on x, so the ball's centre is now on its face and the two overlap
    // whatever the ball's radius.
    ball->Transform()->SetPosition({-1, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.enter(ball)", "ball.enter(zone)"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.stay(ball)", "ball.stay(zone)"}));
    ball->Transform()->SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.exit(ball)", "ball.exit(zone)"}));

    // Leaving by deactivation reports no exit; coming back enters again.
    ball->Transform()->SetPosition({0, 0, 0});
    Step();
    // Drops the enter entries of this return, so that the next check sees only what deactivation
    // causes.
    Take();
    ball->GameObject()->SetActive(false);
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{});
    ball->GameObject()->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.enter(ball)", "ball.enter(zone)"}));
}

// Both boxes overlap the zone in the same step, and the handler for the first destroys the second
// before its own pair is reported. Neither side of that pair may then be called, while the pair
// being reported still reaches its other side.
TEST_F(PhysicsComponents, AColliderDestroyedByACallbackGetsNoMoreCallbacks)
{
    auto zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto first = Box("first", {0, 0, 0}, {1, 1, 1});
    auto second = Box("second", {0.5f, 0, 0}, {1, 1, 1});
    Watch(zone);
    Watch(first);
    Watch(second);
    zone->OnTriggerEnter.Subscribe([&](const std::shared_ptr<Collider>& other) {
        if (other == first) DestroyImmediate(second->GameObject());
    });
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"zone.enter(first)", "first.enter(zone)"}));
    EXPECT_FALSE(IsAlive(second.get()));
}

TEST_F(PhysicsComponents, TriggerPairsAreTrackedWhileSomebodyListens)
{
    auto zone = Box("zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto ball = Object("ball", {0, 0, 0})->AddComponent<SphereCollider>();
    PhysicsWorld& world = PhysicsSystem::Get()->World();
    Step();
    // The world's own event list is read here, because an empty journal could not tell an
    // untracked pair from one that nobody hears.
    EXPECT_TRUE(world.TriggerEvents().empty()); // nobody listens: the pair is not even found

    // A listener that arrives while they overlap sees them enter; a listener of one signal is enough.
    Watch(ball);
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"ball.enter(zone)"});
    // Only the exit handler is left among the trigger signals. The pair goes on producing a stay
    // event in the world, which reaches no handler and so leaves the journal empty.
    ball->OnTriggerEnter.Clear();
    ball->OnTriggerStay.Clear();
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{});
    EXPECT_EQ(world.TriggerEvents().size(), 1u); // still listened for its exit: the pair stays

    // The last listener leaves: the pair is forgotten without an exit, and comes back as an enter.
    ball->OnTriggerExit.Clear();
    Step();
    EXPECT_TRUE(world.TriggerEvents().empty());
    Watch(zone);
    Step();
    // The ball has no trigger handlers left, so only the zone's side is written.
    EXPECT_EQ(Take(), std::vector<std::string>{"zone.enter(ball)"});
    ball->Transform()->SetPosition({4, 0, 0});
    Step();
    EXPECT_EQ(Take(), std::vector<std::string>{"zone.exit(ball)"});
}

TEST_F(PhysicsComponents, BodyFollowsABallisticArcAndLands)
{
    auto floor = Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    auto grenade = Object("grenade", {0, 5, 0});
    auto shape = grenade->AddComponent<SphereCollider>();
    shape->SetRadius(0.1f);
    auto body = grenade->AddComponent<Rigidbody>();
    EXPECT_EQ(shape->AttachedRigidbody(), nullptr); // resolved at the first step
    body->SetVelocity({});
    // The argument is added straight to the velocity, with no mass or step length involved, which
    // is why the expected path starts at 2 m/s along x and 3 m/s upwards.
    body->AddForce({2, 3, 0});
    Watch(floor);
    Watch(shape);

    Steps(25);
    float t = 25 * FIXED_STEP;
    // Gravity changes the speed before the position moves, so step k falls k times g times the
    // step squared. Over 25 steps the factors add up to 25 * 26 / 2 = 325. The continuous formula
    // would give 312.5, too far off for the tolerance used below.
    float fall = 9.81f * FIXED_STEP * FIXED_STEP * 25 * 26 / 2;
    Vector3 p = grenade->Transform()->Position();
    EXPECT_NEAR(p.x, 2 * t, 1e-3f);
    EXPECT_NEAR(p.y, 5 + 3 * t - fall, 1e-3f);
    EXPECT_EQ(shape->AttachedRigidbody(), body);
    // Its collider moved with it: a ray finds it where the body is.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({p.x, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, shape);
    // The ray comes from above and meets the top of the sphere, one radius of 0.1 over the body's
    // centre.
    EXPECT_NEAR(hit.point.y, p.y + 0.1f, 1e-3f);

    EXPECT_EQ(Take(), std::vector<std::string>{});
    Steps(100);
    // One enter per side, although the steps run on after the landing. Each side is told of the
    // other's body, and the floor has none.
    EXPECT_EQ(Take(), (std::vector<std::string>{"floor.collision(grenade, body grenade)",
                                                "grenade.collision(floor, body none)"}));
    // The floor is 1 m thick and centred at -0.5, so its top is at 0 and the sphere rests with its
    // centre one radius above it.
    EXPECT_NEAR(grenade->Transform()->Position().y, 0.1f, 0.02f);
    EXPECT_EQ(Physics::Gravity().y, -9.81f);
}

TEST_F(PhysicsComponents, KinematicBodyFollowsItsTransformAndMovedBodiesAreTeleported)
{
    auto crate = Object("crate", {0, 10, 0});
    crate->AddComponent<BoxCollider>();
    auto body = crate->AddComponent<Rigidbody>();
    Step();
    // The crate has already fallen for one step as a dynamic body. From here on its height must
    // stay exactly equal, since a kinematic body's transform is not driven by gravity.
    body->SetIsKinematic(true);
    float y = crate->Transform()->Position().y;
    Steps(10);
    EXPECT_EQ(crate->Transform()->Position().y, y);
    crate->Transform()->SetPosition({3, 2, 0});
    Step();
    EXPECT_TRUE(Physics::CheckSphere({3, 2, 0}, 0.1f));

    body->SetIsKinematic(false);
    body->SetVelocity({});
    // A dynamic body normally writes its own pose to the transform. A position set from outside
    // has to win over that, or the next step would put the crate back at x = 3. The fall then goes
    // on from the new place within the same step.
    crate->Transform()->SetPosition({-5, 20, 0});
    Step();
    EXPECT_NEAR(crate->Transform()->Position().x, -5, 1e-4f);
    EXPECT_LT(crate->Transform()->Position().y, 20);
}

TEST_F(PhysicsComponents, QueriesFindComponentsByLayerNames)
{
    Layers::SetName(8, "MainWall");
    Layers::SetName(10, "Enemy");
    auto wall = Box("wall", {5, 0, 0}, {1, 4, 4}, 8);
    auto enemy = Box("enemy", {8, 0, 0}, {1, 1, 1}, 10);
    Step();

    RaycastHit hit;
    // The wall spans 4.5 to 5.5 on x and stands before the enemy at 7.5 to 8.5. A mask without the
    // wall's layer lets the ray pass through it, and a mask with both layers returns the nearer
    // wall.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, LayerMask::GetMask({"Enemy"})));
    EXPECT_EQ(hit.collider, enemy);
    EXPECT_EQ(hit.collider->GameObject()->Name(), "enemy");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, LayerMask::GetMask({"MainWall", "Enemy"})));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, LayerMask::GetMask({"Player"})));
    // A miss also resets the hit, which still held the wall from the previous ray.
    EXPECT_EQ(hit.collider, nullptr);

    std::array<std::shared_ptr<Collider>, 20> found;
    // The sphere reaches from 4.5 to 8.5 on x and so takes in both boxes. The return value is the
    // number of slots filled, not the size of the array.
    EXPECT_EQ(Physics::OverlapSphere({6.5f, 0, 0}, 2, found), 2);
    EXPECT_EQ(found[0], wall);
    EXPECT_EQ(found[1], enemy);

    // A layer change is seen from the next step on.
    enemy->GameObject()->SetLayer(0);
    Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, LayerMask::GetMask({"Enemy"})));
}

TEST_F(PhysicsComponents, QueriesSeeTheLastStepUntilSynced)
{
    auto box = Box("box", {0, 0, 0}, {1, 1, 1});
    box->Transform()->SetPosition({10, 0, 0});
    // The query still answers for the pose the collider was created with, as the move has not been
    // handed over yet.
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    // Hands the pending pose over without advancing the simulation.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, 0.1f));
    EXPECT_TRUE(Physics::CheckSphere({10, 0, 0}, 0.1f));
    // The point lies beyond the box on x only, so the nearest point is on the face at 10 + 0.5.
    Vector3 closest = box->ClosestPoint({20, 0.2f, 0});
    EXPECT_NEAR(closest.x, 10.5f, 1e-4f);
    EXPECT_NEAR(box->Bounds().Max().x, 10.5f, 1e-4f);
}

TEST_F(PhysicsComponents, CharacterControllerFallsLandsAndReportsHits)
{
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    auto wall = Box("wall", {3, 2, 0}, {1, 4, 10});
    auto hero = Object("hero", {0, 2, 0});
    auto controller = hero->AddComponent<CharacterController>();
    // Raising the centre by 1 m puts the capsule's lower end at the object's position, so standing
    // on the floor at height 0 leaves the object one skin width above it.
    controller->SetCenter({0, 1, 0});
    std::vector<Vector3> normals;
    controller->OnControllerColliderHit.Subscribe([&](const ControllerColliderHit& hit) {
        EXPECT_EQ(hit.controller, controller);
        normals.push_back(hit.normal);
    });
    // A trigger on the hero's own object neither blocks it nor pairs with it.
    auto sensor = hero->AddComponent<SphereCollider>();
    sensor->SetIsTrigger(true);
    sensor->SetCenter({0, 1, 0});
    sensor->SetRadius(0.3f);
    Watch(sensor);
    Step();

    float verticalSpeed = 0;
    int frames = 0;
    // The frame limit ends the loop if the floor is never met. The assertion after it tells a
    // landing from running out of frames.
    while (!controller->IsGrounded() && frames++ < 100) {
        verticalSpeed -= 9.81f * FIXED_STEP;
        // Move takes a distance, not a speed, and the falling speed is built up here by the
        // caller.
        controller->Move(Vector3(0, verticalSpeed, 0) * FIXED_STEP);
    }
    ASSERT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(hero->Transform()->Position().y, controller->SkinWidth(), 0.01f);
    ASSERT_FALSE(normals.empty());
    EXPECT_NEAR(normals.back().y, 1, 1e-3f);

    normals.clear();
    // The downward part keeps the hero pressed to the floor while it walks, so each move can
    // report the ground as well as the wall.
    for (int i = 0; i < 40; ++i) controller->Move(Vector3(4, -1, 0) * FIXED_STEP);
    // The wall's near face is at 3 - 0.5 = 2.5. The capsule stops its radius of 0.5 and the skin
    // width short of it.
    EXPECT_NEAR(hero->Transform()->Position().x, 2.5f - 0.5f - controller->SkinWidth(), 0.01f);
    bool wallSeen = false;
    // Normals point from the surface towards the hero, so the wall gives one along -x.
    for (Vector3 n : normals) wallSeen = wallSeen || n.x < -0.99f;
    EXPECT_TRUE(wallSeen);
    EXPECT_NEAR(normals.back().y, 1, 1e-3f); // ground last

    // Teleport: disable, set the position, enable.
    controller->SetEnabled(false);
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionNone);
    hero->Transform()->SetPosition({-10, 0.08f, 0});
    controller->SetEnabled(true);
    // A small downward move is needed to find the floor at the new place. The unchanged x shows
    // that the controller took over the new position on being enabled and did not return to the
    // wall.
    controller->Move({0, -0.02f, 0});
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(hero->Transform()->Position().x, -10, 1e-4f);
    Step();
    // The sensor lies inside the hero's own capsule at both steps, so an empty journal shows that
    // the two were never paired.
    EXPECT_EQ(Take(), std::vector<std::string>{});
}

TEST_F(PhysicsComponents, CharacterControllerPassesItsOwnColliders)
{
    auto hero = Object("hero", {0, 0, 0});
    auto controller = hero->AddComponent<CharacterController>();
    // The hitbox stands in the way of the first move, which goes the full metre only if colliders
    // on child objects are passed over.
    auto hitbox = Object("hitbox", {0.6f, 0, 0});
    hitbox->Transform()->SetParent(hero->Transform());
    hitbox->AddComponent<BoxCollider>();
    auto stranger = Box("stranger", {1, 0, 3}, {1, 1, 1});

    // No step has run yet: the controller still knows the hitbox as its own.
    EXPECT_EQ(controller->Move({1, 0, 0}), CollisionNone);
    EXPECT_NEAR(hero->Transform()->Position().x, 1, 1e-4f);
    // The mask picks out the side flag, so other flags in the result do not matter. The stranger's
    // near face is at z = 2.5 and stops this 3 m move.
    EXPECT_EQ(controller->Move({0, 0, 3}) & CollisionSides, CollisionSides);
    EXPECT_NEAR(hero->Transform()->Position().z, 2.5f - 0.5f - controller->SkinWidth(), 1e-3f);
}

TEST_F(PhysicsComponents, BadValuesNeverReachTheWorld)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    auto box = Box("box", {0, 0, 0}, {1, 1, 1});
    auto flat = Box("flat", {5, 0, 0}, {1, 1, 1});
    flat->Transform()->SetLocalScale({0, 0, 0}); // a zero scale leaves a tiny box
    auto body = Object("body", {0, 5, 0})->AddComponent<Rigidbody>();
    auto hero = Object("hero", {-5, 0, 0})->AddComponent<CharacterController>();
    Step();

    box->Transform()->SetPosition({NaN, 0, 0});
    body->SetVelocity({NaN, 0, 0});
    body->AddForce({0, NaN, 0});
    // A displacement that is not finite is refused as a whole: nothing is hit and the hero stays
    // in place.
    EXPECT_EQ(hero->Move({NaN, 0, 0}), CollisionNone);
    Steps(3);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 0}, 0.1f)); // the box stays where it was
    EXPECT_TRUE(Physics::CheckSphere({5, 0, 0}, 0.01f));
    // The unscaled box would have reached x = 5.5, so this miss shows that the zero scale did take
    // effect.
    EXPECT_FALSE(Physics::CheckSphere({5.2f, 0, 0}, 0.01f));
    Vector3 v = body->Velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(hero->Transform()->Position().x, -5, 1e-5f);

    std::array<std::shared_ptr<Collider>, 4> found;
    EXPECT_EQ(Physics::OverlapSphere({NaN, 0, 0}, 1, found), 0);
    // A negative half extent finds nothing, although the box at the origin would lie within the
    // same range with positive ones.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {-1, 1, 1}, found), 0);
    // A mask of 0 selects no layer, so even the box at the origin is left out.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, found, 0), 0);
}

TEST_F(PhysicsComponents, CollidersFollowChangesAboveThem)
{
    // g at (10, 0, 0) > p > a 1 m box at (2, 0, 0) in p; only the step reads the box's pose.
    struct Case {
        const char* name;
        std::function<void(Engine::Transform& g, Engine::Transform& p)> change;
        Vector3 center;
        Vector3 size;
    };
    // The expected centres follow the chain of transforms. Turning g by 90 degrees about y takes
    // the box's offset from (2, 0, 0) to (0, 0, -2), giving (10, 0, -2). Doubling p's scale
    // doubles the offset as well as the size, giving 10 + 2 * 2 = 14. Detaching p with its locals
    // kept loses the 10 from g and leaves 2.
    const Case cases[] = {
        {"parent moved", [](auto&, auto& p) { p.SetLocalPosition({0, 5, 0}); }, {12, 5, 0}, {1, 1, 1}},
        {"grandparent moved", [](auto& g, auto&) { g.SetPosition({-10, 0, 0}); }, {-8, 0, 0}, {1, 1, 1}},
        {"grandparent turned", [](auto& g, auto&) { g.SetLocalEulerAngles({0, 90, 0}); }, {10, 0, -2}, {1, 1, 1}},
        {"parent scaled", [](auto&, auto& p) { p.SetLocalScale({2, 2, 2}); }, {14, 0, 0}, {2, 2, 2}},
        {"parent to the root, locals kept", [](auto&, auto& p) { p.SetParent(nullptr, false); }, {2, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        auto g = Object("g", {10, 0, 0});
        auto p = Object("p", {});
        // Passing false keeps the local position, so the box ends up at 10 + 0 + 2 = 12 in the
        // world.
        p->Transform()->SetParent(g->Transform(), false);
        auto box = Box("box", {2, 0, 0}, {1, 1, 1});
        box->Transform()->SetParent(p->Transform(), false);
        Step();
        ASSERT_NEAR(box->Bounds().center.x, 12, 1e-3f) << c.name;

        c.change(*g->Transform(), *p->Transform());
        EXPECT_NEAR(box->Bounds().center.x, 12, 1e-3f) << c.name << ": moved before the step";
        // Nothing changes before the second step, so it checks that the pose holds once it has
        // been taken over.
        for (int step = 0; step < 2; ++step) {
            Step();
            const Engine::Bounds bounds = box->Bounds();
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(bounds.center[axis], c.center[axis], 0.02f) << c.name << ", step " << step;
                EXPECT_NEAR(bounds.Size()[axis], c.size[axis], 0.02f) << c.name << ", step " << step;
            }
        }
        DestroyImmediate(g);
        // The last case has taken p out from under g, so p needs a call of its own.
        DestroyImmediate(p);
    }
}

// A collider whose object takes a rect transform follows the new transform from then on (the old
// one is gone), and so does one on a child of it.
TEST_F(PhysicsComponents, CollidersFollowTheirObjectsTransformWhenARectTransformReplacesIt)
{
    auto box = Box("box", {2, 0, 0}, {1, 1, 1});
    auto child = Box("child", {2, 5, 0}, {1, 1, 1});
    // Passing true keeps the world position, so the child stays 5 m above the box, and its
    // expected height below is at.y + 5.
    child->Transform()->SetParent(box->Transform(), true);
    Step();
    auto rect = box->GameObject()->AddComponent<RectTransform>();
    ASSERT_EQ(box->Transform().get(), rect.get());
    // The second position shows that the collider goes on following the new transform, beyond the
    // first step after the replacement.
    for (Vector3 at : {Vector3{20, 0, 0}, Vector3{-30, 4, 0}}) {
        rect->SetPosition(at);
        Step();
        EXPECT_NEAR(box->Bounds().center.x, at.x, 1e-3f);
        EXPECT_NEAR(box->Bounds().center.y, at.y, 1e-3f);
        EXPECT_NEAR(child->Bounds().center.x, at.x, 1e-3f);
        EXPECT_NEAR(child->Bounds().center.y, at.y + 5, 1e-3f);
        EXPECT_TRUE(Physics::CheckSphere(at, 0.1f));
    }
}

TEST_F(PhysicsComponents, AColliderKeepsItsStateWhenAnotherLeavesOrItIsDisabled)
{
    Layers::SetName(10, "Enemy");
    auto first = Box("first", {0, 0, 0}, {1, 1, 1});
    auto second = Box("second", {0, 0, 5}, {1, 1, 1});
    auto last = Box("last", {0, 0, 10}, {1, 1, 1});
    auto zone = Box("zone", {20, 0, 20}, {2, 2, 2});
    zone->SetIsTrigger(true);
    Step();
    // Casts 10 m straight down. The default mask of -1 has every bit set and so takes in every
    // layer.
    auto hitAt = [](Vector3 from, int mask = -1) {
        RaycastHit hit;
        return Physics::Raycast(from, {0, -1, 0}, hit, 10, mask) ? hit.collider : nullptr;
    };

    // The last collider takes the place of a destroyed one, with what it was synced to.
    DestroyImmediate(first->GameObject());
    last->Transform()->SetPosition({0, 0, 15});
    last->GameObject()->SetLayer(10);
    Step();
    // The ray finds the collider only if both its new position and its new layer arrived, as the
    // mask excludes its old layer.
    EXPECT_EQ(hitAt({0, 5, 15}, LayerMask::GetMask({"Enemy"})), last);
    EXPECT_EQ(hitAt({0, 5, 10}), nullptr);
    EXPECT_EQ(last->WorldObject()->Layer(), 10);
    Watch(last);
    last->Transform()->SetPosition({20, 0, 20});
    Step();
    // Subscribing alone goes through the component. The step carries the listened state to the
    // world's collider, in time for this same step to report the enter.
    EXPECT_TRUE(last->WorldObject()->Listened());
    EXPECT_EQ(Take(), std::vector<std::string>{"last.enter(zone)"});

    // Moved while disabled: not found, then found where it is once enabled, before any step.
    second->SetEnabled(false);
    second->Transform()->SetPosition({5, 0, 5});
    Step();
    EXPECT_EQ(hitAt({5, 5, 5}), nullptr);
    // Enabling hands over the current pose by itself, including the move made while disabled.
    second->SetEnabled(true);
    EXPECT_EQ(hitAt({5, 5, 5}), second);
    second->Transform()->SetPosition({5, 0, 8});
    Step();
    EXPECT_EQ(hitAt({5, 5, 8}), second);
    EXPECT_EQ(hitAt({5, 5, 5}), nullptr);
}

TEST_F(PhysicsComponents, AnOffsetColliderFollowsMovesAfterTurnsAndCentreChanges)
{
    // A 1 x 1 x 3 box centred 2 m ahead (+z) of its object; each step applies one change.
    auto box = Box("box", {0, 0, 0}, {1, 1, 3});
    box->SetCenter({0, 0, 2});
    Engine::Transform& t = *box->Transform();
    struct Change {
        const char* name;
        std::function<void()> apply;
        Vector3 center;
        Vector3 size;
    };
    // The rows act on one box in order, so each expectation builds on those before it. The quarter
    // turn swings the offset from (0, 0, 2) to (2, 0, 0): with the object at x = 5 the centre
    // comes to 7, and the long side now lies along x. Setting the centre to -1 while turned gives
    // an offset of (-1, 0, 0) from (0, 1, 0).
    const Change changes[] = {
        {"placed", [] {}, {0, 0, 2}, {1, 1, 3}},
        {"moved", [&] { t.SetPosition({5, 0, 0}); }, {5, 0, 2}, {1, 1, 3}},
        {"turned a quarter", [&] { t.SetEulerAngles({0, 90, 0}); }, {7, 0, 0}, {3, 1, 1}},
        {"moved while turned", [&] { t.SetPosition({0, 1, 0}); }, {2, 1, 0}, {3, 1, 1}},
        {"centre moved while turned", [&] { box->SetCenter({0, 0, -1}); }, {-1, 1, 0}, {3, 1, 1}},
        {"moved again", [&] { t.SetPosition({0, 0, 4}); }, {-1, 0, 4}, {3, 1, 1}},
        {"turned back and moved", [&] { t.SetRotation(Quaternion::Identity()); t.SetPosition({1, 0, 0}); }, {1, 0, -1}, {1, 1, 3}},
    };
    for (const Change& c : changes) {
        c.apply();
        Step();
        const Engine::Bounds bounds = box->Bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.center[axis], c.center[axis], 0.02f) << c.name << ", axis " << axis;
            EXPECT_NEAR(bounds.Size()[axis], c.size[axis], 0.02f) << c.name << ", axis " << axis;
        }
        std::array<std::shared_ptr<Collider>, 4> found;
        // Bounds alone could be right while the query structure is stale, so the box is also
        // looked up at its expected centre.
        EXPECT_EQ(OverlapSphere(c.center, 0.1f, found, ~0), 1) << c.name << ": queries find it there";
    }
}
