/*
 * Checks a Thug enemy's level values, its melee and range hits, its scream and crush, its dash and
 * the predicates that choose between them. The base fixture supplies an entity with an animator
 * and an empty target that tests fill in later; the derived one adds a navigation level, an agent
 * and the dash values. Behaviours react to animation events after a scene step has initialised
 * them, whereas nodes are run directly with a chosen time step. Shared reactive values link the
 * two sides: tests hold the same objects that the nodes change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/DashAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/RangeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/AgentDashMovingNode.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DashCrushNode.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DistanceLessDashDistanceZ_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/DistanceMoreMeleeAttackDistance_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/IsAggressiveCondition.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/IsTargetZReachable_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ScreamNode.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugInstaller.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugMeleeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Thug/Scripts/ThugRangeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

// Holds what all Thug tests need. Values that belong to one ability are added by the test
// concerned, so that their absence can be tested as well.
class ThugTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Thug");
        thug = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*thug, object->Transform());
        // The three triggers must exist on the animator, since the tests read them back by these
        // names.
        animator = AddAnimator(*object, {{"Crush", TRIGGER}, {"StartAggressive", TRIGGER}, {"RangeAttack", TRIGGER}});
        VisualAPI::AddAnimator(*thug, animator);
        AIAPI::AddTargetEntity(*thug, target);
    }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<SceneEntity> thug;
    std::shared_ptr<Animation::Animator> animator;
    // Registered while still null, so a test can run without a target and later set one without
    // registering it again.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>> target = Var<std::shared_ptr<IEntity>>(nullptr);
};

// Follows the values through two stages: Install puts in the installer's numbers, then
// initialisation replaces them with those of the level. Dash speed, for instance, goes from 5 to 6
// and melee damage from 6 to 3.
TEST_F(ThugTest, TheLevelReplacesTheInstallersSpeedsAndSetsTheLevelValues)
{
    // The timer and the shoot distance are added by hand before Install, and the level later
    // writes its 3 s and 50 into these same objects.
    auto reloading = std::make_shared<Corvel::Elements::Timer>();
    WeaponAPI::AddReloadingTimer(*thug, reloading);
    WeaponAPI::AddShootDistance(*thug, Var(0.0f));
    auto installer = object->AddComponent<Game::Gameplay::ThugInstaller>();
    auto config = std::make_shared<Game::Gameplay::ThugConfig>();
    // One record, so level 1 has values and level 2 has none.
    config->LevelConfigs = {Game::Gameplay::ThugLevelConfig{}};
    // Both the config and the resist provider are set before Install, because no scene data fills
    // them here.
    installer->_thugLevelBehaviour->SetConfig(config);
    installer->_entityLifeInstaller->_resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
    installer->Install(*thug->Source());
    EXPECT_FLOAT_EQ(MeleeAPI::GetMeleeDamage(*thug)->Value(), 6.0f); // the installer's, until init
    EXPECT_FLOAT_EQ(DashAPI::GetDashSpeed(*thug)->Value(), 5.0f);
    EXPECT_FLOAT_EQ(AggressiveAPI::GetAggressiveDuration(*thug)->Invoke(), 2.5f);
    Step();
    EXPECT_FLOAT_EQ(CoreAPI::GetMaxSpeed(*thug)->Value(), 3.0f);
    EXPECT_FLOAT_EQ(DashAPI::GetDashSpeed(*thug)->Value(), 6.0f);
    EXPECT_FLOAT_EQ(DashAPI::GetDashDuration(*thug)->Value(), 2.0f);
    EXPECT_FLOAT_EQ(DashAPI::GetDashDistanceZ(*thug)->Value(), 10.0f);
    // The timer takes the new duration and is left completed, so a new Thug does not begin by
    // waiting 3 s.
    EXPECT_TRUE(reloading->IsCompleted());
    EXPECT_FLOAT_EQ(reloading->GetDuration(), 3.0f);
    EXPECT_FLOAT_EQ(WeaponAPI::GetShootDistance(*thug)->Value(), 50.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*thug)->Value(), 8.0f);
    EXPECT_FLOAT_EQ(MeleeAPI::GetMeleeDamage(*thug)->Value(), 3.0f);
    EXPECT_FLOAT_EQ(PhysicsAPI::GetForce(*thug)->Value(), 8.0f);
    EXPECT_FLOAT_EQ(WeaponAPI::GetProjectileDamage(*thug)->Value(), 3.0f);
    // A level without a record keeps the previous values, so the damage stays at 3 and does not
    // fall back to the installer's 6.
    CoreAPI::GetLevel(*thug)->SetValue(2); // no record
    EXPECT_FLOAT_EQ(MeleeAPI::GetMeleeDamage(*thug)->Value(), 3.0f);
}

// The attack point is at x = 1 while the Thug stands at the origin, so the distances tell which of
// the two the reach is measured from.
TEST_F(ThugTest, MeleeAndRangeHitsNeedTheirReachFromTheAttackPoint)
{
    auto dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(*thug, dispatcher);
    auto point = GameObject::Create("AttackPoint");
    point->Transform()->SetPosition({1, 0, 0});
    MeleeAPI::AddAttackPoint(*thug, point->Transform());
    MeleeAPI::AddMeleeAttackDistance(*thug, Var(1.5f));
    MeleeAPI::AddMeleeDamage(*thug, Var(3.0f));
    PhysicsAPI::AddForce(*thug, Var(8.0f));
    RangeAPI::AddRangeAttackDistance(*thug, Var(6.0f));
    RangeAPI::AddRangeDamage(*thug, Var(2.0f));
    auto request = std::make_shared<Corvel::Elements::Event<>>();
    RangeAPI::AddRangeAttackAction(*thug, request);
    // The timer is not started here, so that its playing after the request can be put down to the
    // range behaviour.
    auto rangeTimer = std::make_shared<Corvel::Elements::Timer>(1.0f, false);
    WeaponAPI::AddRangeAttackTimer(*thug, rangeTimer);
    auto melee = std::make_shared<Game::Gameplay::ThugMeleeAttackBehaviour>();
    melee->SetAttackPoint(point->Transform());
    thug->AddBehaviour(melee);
    thug->AddBehaviour(std::make_shared<Game::Gameplay::ThugRangeAttackBehaviour>());
    DamageTaker hero("Hero", {2.6f, 0, 0}); // 1.6 from the attack point
    std::vector<Vector3> pushes;
    auto push = std::make_shared<Corvel::Elements::Event<Vector3>>();
    push->Subscribe(Action<Vector3>([&](Vector3 v) { pushes.push_back(v); }));
    // The push action belongs to the hero's entity, not the Thug's: the attacker looks it up on
    // whatever it hits.
    MeleeAPI::AddPushAction(*hero.entity, push);
    target->SetValue(hero.entity);
    // The step initialises the two behaviours; an event sent before it would find them not yet
    // listening.
    Step();

    dispatcher->ReceiveEvent("meleeAttack"); // just out of reach: no hit, no push
    EXPECT_TRUE(hero.taken.empty());
    EXPECT_TRUE(pushes.empty());
    // At x = 2 the hero is 1 from the attack point but 2 from the Thug itself. With a reach of 1.5
    // the hit succeeds only if it is measured from the point.
    hero.entity->GameObject()->Transform()->SetPosition({2, 0, 0});
    dispatcher->ReceiveEvent("meleeAttack");
    ASSERT_EQ(hero.taken.size(), 1u);
    EXPECT_FLOAT_EQ(hero.taken[0]->Damage, 3.0f);
    EXPECT_EQ(hero.taken[0]->Source, Game::Gameplay::DamageSource::Enemy);
    ASSERT_EQ(pushes.size(), 1u);
    // The push has the full force of 8 and points along +x, away from the Thug.
    EXPECT_EQ(pushes[0], Vector3(8, 0, 0));

    // The request starts the timer and the animation but deals no damage; that waits for the
    // "rangeAttack" event.
    request->Invoke();
    EXPECT_TRUE(rangeTimer->IsPlaying());
    EXPECT_TRUE(animator->GetBool("RangeAttack"));
    hero.entity->GameObject()->Transform()->SetPosition({8, 0, 0}); // 7 from the point
    dispatcher->ReceiveEvent("rangeAttack");
    // Still the one melee hit, since 7 is beyond the range of 6.
    EXPECT_EQ(hero.taken.size(), 1u);
    // Now 5 from the attack point, so within the range of 6.
    hero.entity->GameObject()->Transform()->SetPosition({6, 0, 0});
    dispatcher->ReceiveEvent("rangeAttack");
    ASSERT_EQ(hero.taken.size(), 2u);
    EXPECT_FLOAT_EQ(hero.taken[1]->Damage, 2.0f);
}

TEST_F(ThugTest, TheScreamKeepsItAggressiveForItsDurationAndTheCrushClearsOnDisable)
{
    AggressiveAPI::AddAggressiveDuration(*thug, Var(2.5f));
    auto aggressive = Var(false);
    AggressiveAPI::AddIsAggressive(*thug, aggressive);
    Game::Gameplay::IsAggressiveCondition condition;
    // Created before the scream starts, and it must still follow the flag as that is set and
    // cleared.
    auto isAggressive = condition.Create(*thug->Source());
    Game::Gameplay::ScreamNode scream("Scream");
    EXPECT_EQ(scream.Run(*thug->Source(), 0.5f), State::RUNNING);
    EXPECT_EQ(log->Messages().back(), "Scream!");
    EXPECT_TRUE(animator->GetBool("StartAggressive"));
    EXPECT_TRUE(isAggressive());
    // The first run already counted its 0.5 s, so these three bring the total to 2.0 and the fifth
    // run reaches 2.5. Steps of 0.5 add up without rounding error, which makes the exact count of
    // runs dependable.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(scream.Run(*thug->Source(), 0.5f), State::RUNNING);
    EXPECT_EQ(scream.Run(*thug->Source(), 0.5f), State::SUCCESS); // 2.5 s
    EXPECT_FALSE(aggressive->Value());
    EXPECT_FALSE(isAggressive());

    auto crushing = Var(false);
    DashAPI::AddIsCrushing(*thug, crushing);
    Game::Gameplay::DashCrushNode crush("Crush", 0.5f);
    EXPECT_EQ(crush.Run(*thug->Source(), 0.3f), State::RUNNING);
    EXPECT_TRUE(crushing->Value());
    EXPECT_TRUE(animator->GetBool("Crush"));
    // 0.3 + 0.3 = 0.6 passes the crush duration of 0.5, and the flag is cleared in the same run
    // that reports success.
    EXPECT_EQ(crush.Run(*thug->Source(), 0.3f), State::SUCCESS);
    EXPECT_FALSE(crushing->Value());
}

// Adds to the base fixture what a dash needs: a mesh to move on, an agent, and the speed, duration
// and flag values that the dash node reads or writes.
class ThugDashTest : public ThugTest {
protected:
    void SetUp() override {
        ThugTest::SetUp();
        EngineTesting::NavLevel();
        EngineTesting::NavSurface();
        // The position is set before the agent is added, so the agent starts at this corner of the
        // mesh.
        object->Transform()->SetPosition({-8, 0, -8});
        agent = object->AddComponent<Nav::NavMeshAgent>();
        AIAPI::AddNavMeshAgent(*thug, agent);
        DashAPI::AddDashSpeed(*thug, Var(6.0f));
        DashAPI::AddDashDuration(*thug, Var(2.0f));
        DashAPI::AddIsDashing(*thug, dashing);
        DashAPI::AddIsCrushing(*thug, crushing);
        DashAPI::AddDashDistanceZ(*thug, Var(10.0f));
        CoreAPI::AddCanMove(*thug, std::make_shared<Corvel::Elements::AndExpression<>>());
        CoreAPI::AddMaxSpeed(*thug, Var(3.0f));
        CoreAPI::AddMoveSpeed(*thug, moveSpeed);
        CoreAPI::AddLateralVelocity(*thug, Var(Vector3::Zero()));
        auto visual = GameObject::Create("Visual");
        // The visual is a separate child because the dash turns the Thug by mirroring the visual's
        // x scale, leaving the root's own transform unmirrored.
        visual->Transform()->SetParent(object->Transform());
        CoreAPI::AddVisualTransform(*thug, visual->Transform());
    }

    std::shared_ptr<Nav::NavMeshAgent> agent;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> dashing = Var(false), crushing = Var(false);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> moveSpeed = Var(0.0f);
};

// Three dashes with separate nodes: one to see the direction and starting speed, one run to its
// end, and one against a wall.
TEST_F(ThugDashTest, ADashSlowsToAStopOverItsDurationAndAWallMakesItCrush)
{
    DamageTaker hero("Hero", {-8, 0, -8}); // at the same x: the dash goes left
    target->SetValue(hero.entity);
    Step();
    Game::Gameplay::AgentDashMovingNode dash("Dash");
    EXPECT_EQ(dash.Run(*thug->Source(), 0.02f), State::RUNNING);
    EXPECT_LT(CoreAPI::GetVisualTransform(*thug)->LocalScale().x, 0.0f);
    EXPECT_TRUE(dashing->Value());
    EXPECT_FLOAT_EQ(agent->Speed(), 6.0f);
    // Ends the first dash before the next node starts, as both write to the same flags and the
    // same agent.
    dash.Abort(*thug->Source());
    Step();

    // From x = -8 towards the right: about 6 m over 2 s, the agent's speed never below 3.
    hero.entity->GameObject()->Transform()->SetPosition({9, 0, -8});
    // Puts back whatever the first dash moved, so that the distance below is counted from x = -8.
    object->Transform()->SetPosition({-8, 0, -8});
    Step();
    Game::Gameplay::AgentDashMovingNode run("Run");
    State state = State::RUNNING;
    int ticks = 0;
    // Only the node runs in this loop, with no scene step, so the whole distance must come from
    // Run itself. The limit of 200 ticks is 4 s, twice the dash duration.
    while (state == State::RUNNING && ticks < 200) {
        state = run.Run(*thug->Source(), 0.02f);
        EXPECT_GE(agent->Speed(), 3.0f);
        ++ticks;
    }
    EXPECT_EQ(state, State::SUCCESS);
    // From -8 to -2 is 6 m in 2 s, a mean of 3 m/s, or half the starting speed of 6.
    EXPECT_NEAR(object->Transform()->Position().x, -2.0f, 0.3f);
    EXPECT_NEAR(moveSpeed->Value(), 0.0f, 0.1f);

    // The wall across x = 0 (from x = -0.5; the mesh ends half a metre before it).
    object->Transform()->SetPosition({-1.3f, 0, 0});
    Step();
    Game::Gameplay::AgentDashMovingNode blocked("Blocked");
    // The hero is still at x = 9, so this dash heads right into the wall. One tick at speed 6
    // covers 0.12 m and would end at -1.18, short of the mesh's edge at -1, so the node must
    // respond to an obstacle ahead and not only to contact.
    EXPECT_EQ(blocked.Run(*thug->Source(), 0.02f), State::FAILURE);
    EXPECT_TRUE(crushing->Value());
    EXPECT_EQ(log->Messages().back(), "Hit with obstacle");
}

// With no target the predicates answer false, and the inverted one does too: inversion applies to
// a real answer about the lane, not to a missing target.
TEST_F(ThugDashTest, PredicatesNeedATargetAndTheInvertedLanePredicateStaysFalseWithoutOne)
{
    Game::Gameplay::IsTargetZReachable_Predicate plain;
    Json data = Json::parse(R"({"isInverted": true})");
    auto invertedFromData = JsonSerializer::Read<Game::Gameplay::IsTargetZReachable_Predicate>(data, "p.json");
    // Stops the test if reading failed, since the pointer is dereferenced from here on.
    ASSERT_TRUE(invertedFromData);
    Step();
    EXPECT_FALSE(invertedFromData->Invoke(thug));
    Game::Gameplay::DistanceLessDashDistanceZ_Predicate dashZ;
    Game::Gameplay::DistanceMoreMeleeAttackDistance_Predicate fartherThanMelee;
    EXPECT_FALSE(dashZ.Invoke(thug));
    // Same x as the Thug, so only the depth counts: from z = -8 to 3 is 11, and to 2 is 10. The
    // limit itself is included.
    DamageTaker hero("Hero", {-8, 0, 3});
    target->SetValue(hero.entity);
    EXPECT_FALSE(dashZ.Invoke(thug)); // 11 in depth
    hero.entity->GameObject()->Transform()->SetPosition({-8, 0, 2});
    EXPECT_TRUE(dashZ.Invoke(thug)); // exactly 10
    EXPECT_FALSE(fartherThanMelee.Invoke(thug)); // no melee distance
    // Added after the predicate was created and first called, so the predicate must look the value
    // up at each call. The distance of 10 is then more than 2.
    MeleeAPI::AddMeleeAttackDistance(*thug, Var(2.0f));
    EXPECT_TRUE(fartherThanMelee.Invoke(thug));
    EXPECT_TRUE(plain.Invoke(thug)); // the lane is reachable
    // With a target present the two must disagree, which no pair of equal answers could satisfy.
    EXPECT_FALSE(plain.Invoke(thug) == invertedFromData->Invoke(thug)); // and its negation
    EXPECT_FALSE(invertedFromData->Invoke(thug)); // the lane is reachable: inverted gives false
}

} // namespace
