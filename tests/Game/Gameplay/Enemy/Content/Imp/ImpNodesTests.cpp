/*
 * Runs the Imp's behaviour nodes by hand against a small physics and nav scene, checking the
 * returned states and the values the nodes change. The fixture registers on the Imp the same
 * reactive variables it keeps as fields, so a test steers a node by writing a field and reads the
 * outcome from another. Run and Abort act on the node, while Step advances the engine, and a jump
 * started by a node moves on with the stepped frames even when Run is not called. The last two
 * tests call their nodes and predicates without any frames in between.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Layers.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/IsTargetReloading_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceLessMinFollowDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceXLessMinFollowDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/DistanceXZMoreMaxFollowDistanceNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/FindGripPointNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpAttackToPlayerNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpFromGripNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpFromPlayerAfterAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/JumpToGripPointNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Nodes/RangeAttackWaitingNode.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ShootDistanceLessTargetDistance.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Movement/GripUseCases.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Game::Gameplay::GripPoint;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

// Grip puts its collider on the layer by number, while the search test builds its mask from the
// name, so number and name have to stay paired in SetUp.
constexpr int JUMPING_POINT = 12;
constexpr int MAIN_WALL = 8;

// gtest builds a new fixture object for each test, so the variables below start from their initial
// values every time. They are initialised before SetUp runs, which lets SetUp register them on the
// Imp.
class ImpNodesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Layers::SetName(0, "Default");
        Layers::SetName(JUMPING_POINT, "JumpingPoint");
        Layers::SetName(MAIN_WALL, "MainWall");
        // One unit thick and centred at y = -0.5, so the top face lies at y = 0, the height that
        // the landing checks expect.
        EngineTesting::NavBox("floor", {0, -0.5f, 0}, {20, 1, 20});
        EngineTesting::NavSurface();
        GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        object = GameObject::Create("Imp");
        agent = object->AddComponent<Nav::NavMeshAgent>();
        agent->SetStoppingDistance(0.3f);
        animator = AddAnimator(*object, {{"IsJumping", BOOL}, {"IsJumpBackward", BOOL}});
        imp = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*imp, object->Transform());
        AIAPI::AddNavMeshAgent(*imp, agent);
        VisualAPI::AddAnimator(*imp, animator);
        AIAPI::AddTargetEntity(*imp, target);
        // With the maximum of 7 this forms the distance band for the grip search and the distance
        // nodes. The jump duration of 1 s set further down enters the timings worked out in the
        // tests.
        AIAPI::AddMinFollowDistance(*imp, Var(2.0f));
        AIAPI::AddMaxFollowDistance(*imp, Var(7.0f));
        LifeAPI::AddIsDead(*imp, dead);
        CoreAPI::AddIsGrounded(*imp, grounded);
        JumpAPI::AddIsJumping(*imp, jumping);
        JumpAPI::AddJumpHeight(*imp, Var(1.0f));
        JumpAPI::AddJumpDuration(*imp, Var(1.0f));
        GripAPI::AddGripPoint(*imp, held);
        GripAPI::AddIsGrip(*imp, isGrip);
        GripAPI::AddGripReloadTimer(*imp, gripReload);
        hero = std::make_unique<DamageTaker>("Hero", Vector3{5, 0, 0});
        target->SetValue(hero->entity->Source());
        Step();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The layer names are global, so without this they would carry over into whatever test
        // runs next.
        Layers::Reset();
    }

    // A grip point on "JumpingPoint" hanging at `hanging`, its ground point below it.
    std::shared_ptr<GripPoint> Grip(Vector3 hanging) {
        auto pointObject = GameObject::Create("GripPoint");
        pointObject->SetLayer(JUMPING_POINT);
        pointObject->Transform()->SetPosition(hanging);
        // The half size of 0.2 matters to an overlap search: a point centred at x = 3 reaches in
        // to 2.8, so a search of radius 3 around the origin does find it, and the distance band
        // alone has to turn it down.
        pointObject->AddComponent<Physics::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
        auto ground = GameObject::Create("Ground");
        // Same x and z with y = 0: a point hanging at {1, 3, 0} gets its ground point at {1, 0,
        // 0}.
        ground->Transform()->SetPosition({hanging.x, 0, hanging.z});
        auto point = pointObject->AddComponent<GripPoint>();
        point->SetPoints(pointObject->Transform(), ground->Transform());
        return point;
    }

    // Runs the node once per frame until it ends or the frames run out; the frames it took.
    int RunUntilDone(Corvel::Extensions::EntityBehaviourNode& node, int frames, State& result) {
        // When the frames run out the return value is the same as for a node that ends on the last
        // frame, so the caller has to look at result, which is then still RUNNING. Calls to Run
        // made before this one are not counted.
        for (int i = 1; i <= frames; ++i) {
            result = node.Run(*imp->Source(), FIXED_STEP);
            Step();
            if (result != State::RUNNING) return i;
        }
        return frames;
    }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<Nav::NavMeshAgent> agent;
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<SceneEntity> imp;
    std::unique_ptr<DamageTaker> hero;
    // Empty at first because the hero is created in SetUp, which then puts him in here. A test can
    // set it back to null to get an Imp without a target.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>> target = Var<std::shared_ptr<IEntity>>(nullptr);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> dead = Var(false), grounded = Var(true), jumping = Var(false),
                                                              isGrip = Var(false);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<std::shared_ptr<GripPoint>>> held = Var<std::shared_ptr<GripPoint>>(nullptr);
    // Created stopped, so finding it playing later means that letting go of a grip has started it.
    std::shared_ptr<Corvel::Elements::Timer> gripReload = std::make_shared<Corvel::Elements::Timer>(2.0f, false);
};

TEST_F(ImpNodesTest, TheGripSearchTakesTheLastFreePointInsideTheBandAndNearTheImp)
{
    // The hero stands at x = 5, the band is (2, 7) from him; the Imp at the origin looks 3 around.
    auto atMin = Grip({3, 0, 0});     // exactly 2 from the hero
    auto inside1 = Grip({1, 2, 0});   // 4.5
    auto inside2 = Grip({-1, 2, 1});  // 6.4
    auto taken = Grip({0, 2, -1});    // 5.5, but held by another
    auto far = Grip({-4, 2, 0});      // 9.2 and out of reach of the search
    taken->SetEnemy(*GameObject::Create("Other")->AddComponent<SceneEntity>()->Source());
    Step();

    // The order of an overlap's results is up to the physics engine, so the expected point is
    // taken from an equal query instead of being written down. The loop overwrites it on each
    // match, which leaves the last of the two qualifying points.
    std::array<std::shared_ptr<Physics::Collider>, 25> found;
    const int count = Physics::OverlapSphere({0, 0, 0}, 3.0f, found, LayerMask::GetMask({"JumpingPoint"}));
    std::shared_ptr<GripPoint> expected;
    for (int i = 0; i < count; ++i) {
        auto point = found[static_cast<std::size_t>(i)]->GameObject()->GetComponent<GripPoint>();
        if (point == inside1 || point == inside2) expected = point;
    }
    // held starts out as null, so without this check a query that found nothing would give a null
    // expectation that the later comparison could match by accident.
    ASSERT_TRUE(expected);
    Game::Gameplay::FindGripPointNode node("Find");
    EXPECT_EQ(node.Run(*imp->Source(), 0.0f), State::SUCCESS);
    EXPECT_EQ(held->Value(), expected);

    // Without a qualifying point the search fails and keeps the point it had.
    inside1->SetEnemy(*GameObject::Create("Third")->AddComponent<SceneEntity>()->Source());
    inside2->SetEnemy(*GameObject::Create("Fourth")->AddComponent<SceneEntity>()->Source());
    // Both qualifying points are occupied now. What remains is one point on the edge of the band,
    // one held from the start and one out of reach.
    EXPECT_EQ(node.Run(*imp->Source(), 0.0f), State::FAILURE);
    EXPECT_EQ(held->Value(), expected);
    (void)atMin;
    (void)far;
}

TEST_F(ImpNodesTest, TheJumpUpReservesAtOnceGripsBeforeTheLandingAndLandsWithTheAgentOff)
{
    auto point = Grip({1, 3, 0});
    held->SetValue(point);
    // The node waits 0.5 s, jumps for the 1 s set in SetUp and ends 0.3 s before the landing,
    // which makes 0.5 + 1.0 - 0.3 = 1.2 s.
    Game::Gameplay::JumpToGripPointNode node("JumpUp", 0.5f, 0.3f);
    EXPECT_EQ(node.Run(*imp->Source(), FIXED_STEP), State::RUNNING);
    // Reserved on the first frame, while the delay still runs, so another Imp cannot pick the same
    // point in the meantime.
    EXPECT_FALSE(point->IsFree());
    EXPECT_TRUE(jumping->Value());
    EXPECT_TRUE(animator->GetBool("IsJumping"));
    State result = State::RUNNING;
    // The Run above is outside this count, so the time comes out one frame short; the tolerance of
    // 0.06 s absorbs that.
    const int frames = RunUntilDone(node, 200, result);
    EXPECT_EQ(result, State::SUCCESS);
    EXPECT_NEAR(frames * FIXED_STEP, 0.5f + 1.0f - 0.3f, 0.06f); // grips 0.3 s before the landing
    EXPECT_TRUE(isGrip->Value());
    EXPECT_FALSE(animator->GetBool("IsJumping"));
    // The node has ended but the flight has not: its last 0.3 s pass in these frames without a
    // call to Run. For that reason the end of the jump is checked here, after the grip flag was
    // already seen to be set.
    Steps(25);
    EXPECT_FALSE(jumping->Value());
    EXPECT_TRUE(grounded->Value());
    EXPECT_FALSE(agent->Enabled()); // it hangs
    EXPECT_NEAR(object->Transform()->Position().y, 3.0f, 0.1f);

    // Down again: the point is let go at once, the grip reload runs, the Imp lands on the ground point.
    Game::Gameplay::JumpFromGripNode down("JumpDown");
    // One Run is enough for the release. The point, the held variable, the flag and the reload
    // timer have changed before any frame is stepped, while the way down is still ahead.
    EXPECT_EQ(down.Run(*imp->Source(), FIXED_STEP), State::RUNNING);
    EXPECT_TRUE(point->IsFree());
    EXPECT_EQ(held->Value(), nullptr);
    EXPECT_FALSE(isGrip->Value());
    EXPECT_TRUE(gripReload->IsPlaying());
    EXPECT_TRUE(animator->GetBool("IsJumpBackward"));
    // Success comes with the Imp on the ground and the agent on again, so a node that follows can
    // use the agent directly.
    RunUntilDone(down, 200, result);
    EXPECT_EQ(result, State::SUCCESS);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_FALSE(animator->GetBool("IsJumping"));
    EXPECT_NEAR(object->Transform()->Position().y, 0.0f, 0.15f);
}

TEST_F(ImpNodesTest, AnAbortAtEachStageOfAJumpLetsGoAndBringsALivingImpDown)
{
    struct Case {
        const char* name;
        int framesBeforeAbort; // 10: in the delay; 40: in the air
        bool isDead;
    };
    // The delay lasts 0.5 s, so the first case aborts before the take-off and the other two in
    // flight. The dead Imp comes last and ends with its agent off.
    for (const Case& c : {Case{"delay", 10, false}, Case{"air", 40, false}, Case{"air, dead", 40, true}}) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before left behind: the Imp may stand elsewhere, and its agent may
        // be off. The agent's own position is reset along with the transform so that the two
        // agree.
        object->Transform()->SetPosition({0, 0, 0});
        agent->SetEnabled(true);
        agent->SetNextPosition({0, 0, 0});
        dead->SetValue(false);
        auto point = Grip({1, 3, 0});
        held->SetValue(point);
        // A new node for each case keeps the state of an aborted one out of the next.
        Game::Gameplay::JumpToGripPointNode node("JumpUp", 0.5f, 0.3f);
        for (int i = 0; i < c.framesBeforeAbort; ++i) {
            node.Run(*imp->Source(), FIXED_STEP);
            Step();
        }
        // Set after the frames, right before the abort, so the jump itself is started by a living
        // Imp and the flag is there for the abort to see.
        dead->SetValue(c.isDead);
        // The checks up to the next Steps run without a frame in between, so the abort has to do
        // its release within the call.
        node.Abort(*imp->Source());
        EXPECT_TRUE(point->IsFree());
        EXPECT_EQ(held->Value(), nullptr);
        EXPECT_FALSE(jumping->Value());
        EXPECT_FALSE(isGrip->Value());
        EXPECT_FALSE(animator->GetBool("IsJumping"));
        Steps(60); // a fall of 1.8 m, and nothing of the aborted jump runs on
        // Asked a second time because a jump that went on in spite of the abort would set the flag
        // later, shortly before its landing.
        EXPECT_FALSE(isGrip->Value());
        if (c.isDead) {
            EXPECT_FALSE(agent->Enabled()); // its death fall's business
        } else {
            EXPECT_TRUE(agent->Enabled());
            EXPECT_TRUE(grounded->Value());
            EXPECT_NEAR(object->Transform()->Position().y, 0.0f, 0.15f);
        }
    }
}

TEST_F(ImpNodesTest, TheLeapLandsOnTheTargetTheJumpBackGoesAwayAlongXAndAnAbortedLeapCanStartAgain)
{
    auto leapTimer = std::make_shared<Corvel::Elements::Timer>();
    JumpAPI::AddJumpAttackTimer(*imp, leapTimer);
    JumpAPI::AddJumpDistance(*imp, Var(4.0f));
    hero->entity->GameObject()->Transform()->SetPosition({3, 0, 0});
    Game::Gameplay::JumpAttackToPlayerNode leap("Leap");
    // There is no delay here, unlike in the jump back: after one Run the Imp is off the ground.
    // The timer was made without a duration and takes over the jump duration of 1 s.
    EXPECT_EQ(leap.Run(*imp->Source(), FIXED_STEP), State::RUNNING);
    EXPECT_EQ(log->Messages().back(), "Jump to player while he is reloading");
    EXPECT_FALSE(grounded->Value());
    EXPECT_TRUE(leapTimer->IsPlaying());
    EXPECT_FLOAT_EQ(leapTimer->GetDuration(), 1.0f);
    State result = State::RUNNING;
    RunUntilDone(leap, 100, result);
    EXPECT_EQ(result, State::SUCCESS);
    EXPECT_NEAR(object->Transform()->Position().x, 3.0f, 0.1f);
    EXPECT_TRUE(grounded->Value());

    // The hero steps to the right of the Imp at 3: the jump back goes 4 m to the left.
    hero->entity->GameObject()->Transform()->SetPosition({4, 0, 0});
    // The Imp stands at 3 and the hero at 4, so away from him is towards smaller x, and a jump
    // distance of 4 gives 3 - 4 = -1.
    Game::Gameplay::JumpFromPlayerAfterAttackNode back("Back", 0.5f);
    EXPECT_EQ(back.Run(*imp->Source(), FIXED_STEP), State::RUNNING);
    EXPECT_TRUE(animator->GetBool("IsJumpBackward"));
    const int frames = RunUntilDone(back, 200, result);
    EXPECT_EQ(result, State::SUCCESS);
    EXPECT_NEAR(frames * FIXED_STEP, 1.5f, 0.06f); // the delay, then the jump
    EXPECT_NEAR(object->Transform()->Position().x, -1.0f, 0.2f);
    EXPECT_FALSE(animator->GetBool("IsJumping"));

    // A wall on the way refuses the leap.
    EngineTesting::NavBox("wall", {1, 1, 0}, {0.3f, 4, 4})->GameObject()->SetLayer(MAIN_WALL);
    // The Imp is at -1 and the hero at 4. The wall is 0.3 wide around x = 1, from 0.85 to 1.15,
    // and so stands between them.
    Step();
    EXPECT_EQ(leap.Run(*imp->Source(), FIXED_STEP), State::FAILURE);
    EXPECT_EQ(log->Messages().back(), "Jump from player after is not clear");

    // Aborted in mid-air, the Imp comes down with its agent on, and the next run leaps anew.
    hero->entity->GameObject()->Transform()->SetPosition({-4, 0, 0});
    // With the hero at -4 the path leads away from the wall. The check is an ASSERT because the
    // abort below proves nothing unless a leap is under way.
    ASSERT_EQ(leap.Run(*imp->Source(), FIXED_STEP), State::RUNNING);
    // Frames without Run: the flight advances on its own, and the abort has to stop it as well as
    // the node.
    Steps(20);
    leap.Abort(*imp->Source());
    EXPECT_FALSE(jumping->Value());
    Steps(60);
    EXPECT_TRUE(agent->Enabled());
    EXPECT_TRUE(grounded->Value());
    // The same node object is used all through this test. The first Run after an abort uses up its
    // mark and fails without a leap; the one after that starts normally.
    EXPECT_EQ(leap.Run(*imp->Source(), FIXED_STEP), State::FAILURE); // the abort's mark
    EXPECT_EQ(leap.Run(*imp->Source(), FIXED_STEP), State::RUNNING); // not waiting on the stopped leap
}

TEST_F(ImpNodesTest, DistanceTestsAlongTheWayAndAcrossTheLanes)
{
    struct Case {
        Vector3 heroAt;
        bool lessMin, xLessMin, xzMoreMax, inShootRange;
    };
    WeaponAPI::AddShootDistance(*imp, Var(5.0f));
    // Made once and asked again for every position, so it has to read the hero's place and the
    // target at the time of the call. It is true when the hero is nearer than the shoot distance,
    // as at 1 < 5.
    const auto inRange = Game::Gameplay::ShootDistanceLessTargetDistance().Create(*imp->Source());
    // The limits are 2 for the minimum, 7 for the maximum and 5 for shooting. At {1, 0, 3} the
    // distance is about 3.16: not below 2, though x alone is, not above 7, and within 5.
    const Case cases[] = {
        {{1, 0, 0}, true, true, false, true},
        {{1, 0, 3}, false, true, false, true},
        {{1, 0, 8}, false, true, true, false},   // close along x, far along z
        {{8, 0, 0}, false, false, true, false},
        {{5, 0, 0}, false, false, false, false}, // exactly at the shoot distance
        {{2, 0, 0}, false, false, false, true},  // exactly at the minimum
    };
    Game::Gameplay::DistanceLessMinFollowDistanceNode lessMin("LessMin");
    Game::Gameplay::DistanceXLessMinFollowDistanceNode xLessMin("XLessMin");
    Game::Gameplay::DistanceXZMoreMaxFollowDistanceNode xzMoreMax("XZMoreMax");
    auto ok = [](bool expected) { return expected ? State::SUCCESS : State::FAILURE; };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heroAt.x << "," << c.heroAt.z);
        // No frame is stepped in this loop, so the Imp stays at the origin and the hero's
        // coordinates are the offsets being tested.
        hero->entity->GameObject()->Transform()->SetPosition(c.heroAt);
        EXPECT_EQ(lessMin.Run(*imp->Source(), 0.0f), ok(c.lessMin));
        EXPECT_EQ(xLessMin.Run(*imp->Source(), 0.0f), ok(c.xLessMin));
        EXPECT_EQ(xzMoreMax.Run(*imp->Source(), 0.0f), ok(c.xzMoreMax));
        EXPECT_EQ(inRange(), c.inShootRange);
    }
    // Without a target there is no distance, and the answer is a plain no instead of a crash.
    target->SetValue(nullptr);
    EXPECT_EQ(lessMin.Run(*imp->Source(), 0.0f), State::FAILURE);
    EXPECT_FALSE(inRange());
}

TEST_F(ImpNodesTest, TheReloadTestLooksAtTheTargetsCurrentWeapon)
{
    // The predicate is handed the Imp and follows a chain: its target, that entity's weapon, that
    // weapon's reload flag. The steps below add one link at a time, and a missing link counts as
    // not reloading.
    const Game::Gameplay::IsTargetReloading_Predicate reloading;
    EXPECT_FALSE(reloading.Invoke(imp->Source())); // no weapon value
    auto weaponValue = Var<std::shared_ptr<IEntity>>(nullptr);
    WeaponAPI::AddWeapon(*hero->entity, weaponValue);
    EXPECT_FALSE(reloading.Invoke(imp->Source())); // no current weapon
    auto gun = GameObject::Create("Gun")->AddComponent<SceneEntity>();
    auto isReloading = Var(false);
    WeaponAPI::AddIsReloading(*gun, isReloading);
    weaponValue->SetValue(gun->Source());
    EXPECT_FALSE(reloading.Invoke(imp->Source()));
    isReloading->SetValue(true);
    EXPECT_TRUE(reloading.Invoke(imp->Source()));

    // The shot wait runs while the range-attack timer plays, and an abort stops it.
    auto rangeTimer = std::make_shared<Corvel::Elements::Timer>(1.0f, false);
    WeaponAPI::AddRangeAttackTimer(*imp, rangeTimer);
    Game::Gameplay::RangeAttackWaitingNode wait("Wait");
    // The timer was created stopped, so there is nothing to wait for and the node succeeds at
    // once.
    EXPECT_EQ(wait.Run(*imp->Source(), 0.0f), State::SUCCESS);
    rangeTimer->ResetAndStart();
    EXPECT_EQ(wait.Run(*imp->Source(), 0.0f), State::RUNNING);
    wait.Abort(*imp->Source());
    EXPECT_FALSE(rangeTimer->IsPlaying());
}

} // namespace
