#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Layers.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/RangeAPI.h"
#include "Game/Codegen/TagAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/BossPointsService.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/CheckDamageBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/JumpToCenterPattern/JumpToCenterNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/JumpToCenterPattern/ManticoreMultipleRangeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/JumpToCenterPattern/TimeAgentRangeAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/ManticoreInstaller.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/DelayNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/JumpRandomPointNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/JumpToGroundPointNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/Nodes/ThrowBallNode.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/PlayerTriggerSensor.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Enemy/SpeciesTest.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/DamageData.h"
#include "Game/Gameplay/Player/Movement/GripUseCases.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"
#include "Support/NavLevel.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Timer = Corvel::Elements::Timer;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

// --- Species values

class ManticoreSpeciesTest : public EngineTesting::EngineTest {};

TEST_F(ManticoreSpeciesTest, TheConfigSetsEveryValueOnceAndTheLevelChangesNothing)
{
    Corvel::Entities::Entity boss("Manticore");
    CoreAPI::AddTransform(boss, GameObject::Create("Manticore")->Transform());
    AIAPI::AddTargetEntity(boss, Var<std::shared_ptr<IEntity>>(nullptr));
    // Values the template installs before the species installer.
    auto prepare = std::make_shared<Timer>(0.0f, false);
    JumpAPI::AddJumpDuration(boss, Var(0.0f));
    JumpAPI::AddJumpAttackPrepareTimer(boss, prepare);
    CoreAPI::AddDamage(boss, Var(0.0f));
    AbilitiyAPI::AddExplosionDamage(boss, Var(0.0f));
    AbilitiyAPI::AddExplosionForce(boss, Var(0.0f));
    AbilitiyAPI::AddExplosionBoxSize(boss, Var(0.0f));
    WeaponAPI::AddShootDistance(boss, Var(9.0f)); // an add never overwrites
    Game::Gameplay::ManticoreInstaller installer;
    installer._entityLifeInstaller->_hitPointsInstaller = std::make_shared<Game::Gameplay::HitPointsInstaller>(10.0f);
    installer._entityLifeInstaller->_resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
    installer.Install(boss);
    EXPECT_EQ(WeaponAPI::GetTargetShootCount(boss)->Value(), 5); // the installer's, before init
    EXPECT_EQ(WeaponAPI::GetRangeAttackDuration(boss)->Value(), 6.0f);
    EXPECT_EQ(WeaponAPI::GetShootDistance(boss)->Value(), 9.0f);
    EXPECT_EQ(JumpAPI::GetJumpDelay(boss), installer._jumpDelay);
    EXPECT_FALSE(AggressiveAPI::GetIsAggressive(boss)->Value());
    EXPECT_EQ(AggressiveAPI::GetAggressiveDuration(boss)->Value(), 2.0f);
    ASSERT_TRUE(WeaponAPI::GetShootAttackTimer(boss));
    EXPECT_EQ(CoreAPI::GetLevel(boss)->Value(), 1);
    boss.Init();

    EXPECT_EQ(LifeAPI::GetMaxHitPoints(boss)->Value(), 100.0f);
    EXPECT_EQ(LifeAPI::GetHitPoints(boss)->Value(), 100.0f);
    EXPECT_EQ(JumpAPI::GetJumpDuration(boss)->Value(), 1.5f);
    EXPECT_EQ(CoreAPI::GetDamage(boss)->Value(), 5.0f);
    EXPECT_EQ(prepare->GetDuration(), 5.0f);
    EXPECT_TRUE(prepare->IsCompleted());
    EXPECT_FALSE(prepare->IsPlaying());
    EXPECT_EQ(JumpAPI::GetJumpAttackDelay(boss)->Value(), 1.0f);
    EXPECT_EQ(JumpAPI::GetJumpDelay(boss)->Value(), 1.0f);
    EXPECT_EQ(AbilitiyAPI::GetExplosionDamage(boss)->Value(), 2.0f);
    EXPECT_EQ(AbilitiyAPI::GetExplosionForce(boss)->Value(), 5.0f);
    EXPECT_EQ(AbilitiyAPI::GetExplosionBoxSize(boss)->Value(), 3.0f);
    EXPECT_EQ(WeaponAPI::GetTargetShootCount(boss)->Value(), 3);
    EXPECT_EQ(WeaponAPI::GetRangeAttackDuration(boss)->Value(), 6.0f);
    EXPECT_EQ(LifeAPI::GetLifeTime(boss)->Value(), 1.0f);
    EXPECT_EQ(WeaponAPI::GetProjectileDamage(boss)->Value(), 3.0f);
    EXPECT_EQ(WeaponAPI::GetPeriodDamage(boss)->Value(), 2.0f);

    // Hurt, then a level change: the boss stays as it is.
    LifeAPI::GetHitPoints(boss)->SetValue(40.0f);
    CoreAPI::GetLevel(boss)->SetValue(3);
    EXPECT_EQ(LifeAPI::GetHitPoints(boss)->Value(), 40.0f);
    EXPECT_EQ(CoreAPI::GetDamage(boss)->Value(), 5.0f);
    boss.Dispose();
}

// --- Nodes on a navigation level

class ManticoreNodesTest : public SpeciesTest {
protected:
    void SetUp() override {
        SpeciesTest::SetUp();
        EngineTesting::NavLevel(false);
        EngineTesting::NavSurface();
        GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        MakeSpecies("Manticore", {-5, 0, 0}, {{"IsMoveJumping", BOOL}, {"Shoot", TRIGGER}, {"MeleeAttackIndex", INT}});
        agent->SetStoppingDistance(0.5f);
        CoreAPI::AddIsGrounded(Source(), grounded);
        JumpAPI::AddIsJumping(Source(), jumping);
        JumpAPI::AddJumpDelay(Source(), Var(1.0f));
        LifeAPI::AddIsDead(Source(), dead);
        LifeAPI::AddHitPoints(Source(), hitPoints);
        MakeHero({-2, 0, 0}, 0);
        hero->entity->GameObject()->SetTag("Player");
        TagAPI::AddPlayerTag(*hero->entity);
        Step();
    }

    State Frame(Corvel::Extensions::EntityBehaviourNode& node) {
        const State state = node.Run(Source(), FIXED_STEP);
        for (auto* timer : timers) timer->Tick(FIXED_STEP);
        Step();
        return state;
    }

    // An arena: two jump points, one of them inside a trigger area around (4, 0, 4).
    std::shared_ptr<Game::Gameplay::BossPointsService> Arena() {
        auto point = [](const char* name, Vector3 at) {
            auto o = GameObject::Create(name);
            o->Transform()->SetPosition(at);
            return o->Transform();
        };
        triggerPoint = point("TriggerPoint", {4, 0, 4});
        auto area = GameObject::Create("TriggerArea");
        area->Transform()->SetPosition({4, 0, 4});
        auto box = area->AddComponent<Physics::BoxCollider>();
        box->SetSize({3, 3, 3});
        box->SetIsTrigger(true);
        auto sensor = area->AddComponent<Game::Gameplay::PlayerTriggerSensor>();
        auto service = GameObject::Create("Arena")->AddComponent<Game::Gameplay::BossPointsService>();
        service->SetPoints(point("Centre", {0, 0, 0}), {point("Far", {-6, 0, -6})}, {{triggerPoint, sensor}});
        return service;
    }

    std::shared_ptr<Transform> triggerPoint;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> grounded = Var(true), jumping = Var(false), dead = Var(false);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> hitPoints = Var(50.0f);
    std::vector<Timer*> timers;
};

// With the defaults a point jump winds up for 1 s and flies for 1.5 s; "IsMoveJumping" drops 1 s
// into the flight and the node succeeds 2.5 s after it started, on the trigger area's point the
// hero stood in when it started, even though he left it during the wind-up.
TEST_F(ManticoreNodesTest, APointJumpWindsUpFliesAndLandsWhereTheHeroStood)
{
    auto service = Arena();
    hero->entity->GameObject()->Transform()->SetPosition({4, 0, 4});
    Steps(2);
    Game::Gameplay::JumpRandomPointNode jump("Jump", service, 3.0f, 1.5f, 0.5f);
    EXPECT_EQ(Frame(jump), State::RUNNING);
    EXPECT_TRUE(animator->GetBool("IsMoveJumping"));
    EXPECT_FALSE(grounded->Value());
    EXPECT_TRUE(jumping->Value());
    hero->entity->GameObject()->Transform()->SetPosition({-8, 0, 0});
    int frames = 1;
    float highest = 0.0f;
    int flagDropped = 0;
    State state = State::RUNNING;
    while (state == State::RUNNING && frames < 400) {
        state = Frame(jump);
        ++frames;
        highest = std::max(highest, Position().y);
        if (!flagDropped && !animator->GetBool("IsMoveJumping")) flagDropped = frames;
    }
    EXPECT_EQ(state, State::SUCCESS);
    EXPECT_NEAR(frames * FIXED_STEP, 2.5f, 2 * FIXED_STEP);
    EXPECT_NEAR(flagDropped * FIXED_STEP, 2.0f, 2 * FIXED_STEP);
    EXPECT_GT(highest, 2.0f);
    Steps(2); // the landing hands the agent back on the step after the last one in the air
    EXPECT_TRUE(grounded->Value());
    EXPECT_FALSE(jumping->Value());
    EXPECT_LT(Vector3::Distance(Position(), {4, 0, 4}), 0.3f);

    // Without an arena, or a value, the jump fails with its message.
    Game::Gameplay::JumpRandomPointNode lost("Lost", std::weak_ptr<Game::Gameplay::BossPointsService>{}, 3.0f, 1.5f, 0.5f);
    EXPECT_EQ(lost.Run(Source(), FIXED_STEP), State::FAILURE);
    EXPECT_EQ(log->Messages().back(), "Sky jump attack node failure");
}

// A centre jump aborted in the air comes down with its agent on and no jump flag; its next run
// fails once ("Return failure") and the one after jumps again.
TEST_F(ManticoreNodesTest, AnAbortedCentreJumpComesDownAndFailsItsNextRunOnce)
{
    Game::Gameplay::JumpToCenterNode jump("Centre", {0, 0, 3}, 3.0f, 1.5f, 0.5f);
    for (int i = 0; i < 75; ++i) Frame(jump); // 1 s of wind-up, half a second of flight
    EXPECT_TRUE(log->Contains("Jump to center"));
    EXPECT_FALSE(agent->Enabled());
    jump.Abort(Source());
    EXPECT_FALSE(jumping->Value());
    EXPECT_FALSE(animator->GetBool("IsMoveJumping"));
    Steps(120);
    EXPECT_TRUE(grounded->Value());
    EXPECT_TRUE(agent->Enabled());
    EXPECT_LT(Position().y, 0.2f);
    EXPECT_EQ(Frame(jump), State::FAILURE);
    EXPECT_EQ(log->Messages().back(), "Return failure");
    EXPECT_EQ(Frame(jump), State::RUNNING);
    EXPECT_TRUE(jumping->Value());
}

// The jump down lets go of the grip point on its first tick (the point is free again) and lands
// on its ground point after 2 s.
TEST_F(ManticoreNodesTest, AJumpDownFromAGripPointLetsGoAtOnceAndLandsOnItsGroundPoint)
{
    auto gripObject = GameObject::Create("Grip");
    gripObject->Transform()->SetPosition({-5, 2.5f, 2});
    auto ground = GameObject::Create("Ground");
    ground->Transform()->SetPosition({-5, 0, 3});
    auto point = gripObject->AddComponent<Game::Gameplay::GripPoint>();
    point->SetPoints(gripObject->Transform(), ground->Transform());
    auto held = std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Game::Gameplay::GripPoint>>>();
    GripAPI::AddGripPoint(Source(), held);
    Game::Core::GripUseCases::Grip(Source(), point);
    EXPECT_FALSE(point->IsFree());

    Game::Gameplay::JumpToGroundPointNode jump("Down");
    EXPECT_EQ(Frame(jump), State::RUNNING);
    EXPECT_EQ(held->Value(), nullptr);
    EXPECT_TRUE(point->IsFree());
    EXPECT_TRUE(jumping->Value());
    State state = State::RUNNING;
    int frames = 1;
    while (state == State::RUNNING && frames < 300) {
        state = Frame(jump);
        ++frames;
    }
    EXPECT_EQ(state, State::SUCCESS);
    EXPECT_NEAR(frames * FIXED_STEP, 2.0f, 2 * FIXED_STEP);
    EXPECT_TRUE(grounded->Value());
    EXPECT_FALSE(jumping->Value());
    EXPECT_LT(Vector3::Distance(Position(), {-5, 0, 3}), 0.3f);
    EXPECT_EQ(Frame(jump), State::FAILURE); // nothing to jump down from
}

// Timed shooting holds the boss and requests a shot every tick while it may range-attack; the
// multi-shot turns the requests into wind-ups at its own pace.
TEST_F(ManticoreNodesTest, TimedShootingRequestsEveryTickAndTheMultiShotPacesThem)
{
    auto request = std::make_shared<Corvel::Elements::Event<>>();
    int requests = 0;
    request->Subscribe(Action<>([&] { ++requests; }));
    RangeAPI::AddRangeAttackAction(Source(), request);
    auto can = std::make_shared<Corvel::Elements::AndExpression<>>();
    bool allowed = true;
    can->Append(Delegate<bool()>([&] { return allowed; }));
    RangeAPI::AddCanRangeAttack(Source(), can);
    WeaponAPI::AddRangeAttackDuration(Source(), Var(0.5f));
    Game::Gameplay::ManticoreMultipleRangeAttackBehaviour multiShot;
    multiShot.Timer()->SetDuration(0.2f);
    multiShot.Timer()->SetTime(0.2f);
    multiShot.Init(Source());
    int windUps = 0;

    Game::Gameplay::TimeAgentRangeAttackNode shooting("Shooting");
    State state = State::RUNNING;
    int frames = 0;
    while (state == State::RUNNING && frames < 100) {
        state = Frame(shooting);
        multiShot.OnUpdate(Source(), FIXED_STEP);
        if (animator->GetBool("Shoot")) {
            ++windUps;
            animator->ResetTrigger("Shoot");
        }
        ++frames;
        if (frames == 15) allowed = false;
    }
    EXPECT_EQ(state, State::SUCCESS);
    EXPECT_NEAR(frames, 25, 1); // 0.5 s
    EXPECT_EQ(requests, 15);
    EXPECT_EQ(windUps, 2); // at once and after the 0.2 s timer

    // An abort ends the run: the next one starts from 0.
    allowed = true;
    Frame(shooting);
    shooting.Abort(Source());
    EXPECT_EQ(Frame(shooting), State::RUNNING);
}

class ThrowBallTest : public ManticoreNodesTest {
protected:
    void SetUp() override {
        ManticoreNodesTest::SetUp();
        WeaponAPI::AddShootDistance(Source(), Var(6.0f));
        WeaponAPI::AddShootAttackTimer(Source(), shootTimer);
        WeaponAPI::AddCanShoot(Source(), canShoot);
        canShoot->Append(Delegate<bool()>([this] { return shootAllowed; }));
        shoot->Subscribe(Action<>([this] {
            ++throws;
            count->SetValue(count->Value() + 1); // as the template's shot behaviour does
        }));
        WeaponAPI::AddShootAction(Source(), shoot);
        WeaponAPI::AddShootCount(Source(), count);
        WeaponAPI::AddTargetShootCount(Source(), Var(3));
        MeleeAPI::AddMeleeAttackTimer(Source(), meleeTimer);
        LifeAPI::AddTakeDamageEvent(Source(), damage);
        Source().AddBehaviour(check);
        timers = {shootTimer.get(), meleeTimer.get()};
    }
    void Hit(float amount) {
        damage->Invoke(std::make_shared<Game::Gameplay::DamageData>(amount, Game::Gameplay::DamageSource::Player, Game::Gameplay::DamageType::Default));
    }
    int RunToEnd(Corvel::Extensions::EntityBehaviourNode& node, int limit, State& state) {
        int frames = 0;
        state = State::RUNNING;
        while (state == State::RUNNING && frames < limit) {
            state = Frame(node);
            ++frames;
        }
        return frames;
    }

    std::shared_ptr<Timer> shootTimer = std::make_shared<Timer>(0.5f, false);
    std::shared_ptr<Timer> meleeTimer = std::make_shared<Timer>(1.0f, false);
    std::shared_ptr<Corvel::Elements::AndExpression<>> canShoot = std::make_shared<Corvel::Elements::AndExpression<>>();
    bool shootAllowed = true;
    std::shared_ptr<Corvel::Elements::Event<>> shoot = std::make_shared<Corvel::Elements::Event<>>();
    std::shared_ptr<Corvel::Elements::ReactiveVariable<int>> count = Var(7);
    std::shared_ptr<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>> damage =
        std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>>();
    std::shared_ptr<Game::Gameplay::CheckDamageBehaviour> check = std::make_shared<Game::Gameplay::CheckDamageBehaviour>();
    int throws = 0;
};

// In reach the boss throws, waits out each throw and succeeds once the count is reached.
TEST_F(ThrowBallTest, TheThrowsEndAtTheTargetCount)
{
    Game::Gameplay::ThrowBallNode node("Throw");
    State state;
    const int frames = RunToEnd(node, 600, state);
    EXPECT_EQ(state, State::SUCCESS);
    EXPECT_EQ(throws, 3); // the count starts from 0 each run
    EXPECT_GT(frames, 50); // two waits of 0.5 s at least
    EXPECT_TRUE(log->Contains("Shoot attack"));
}

// A tenth of the hit points the boss had at the start, exceeded, ends the throws early.
TEST_F(ThrowBallTest, EnoughDamageEndsTheThrowsEarly)
{
    Game::Gameplay::ThrowBallNode node("Throw");
    EXPECT_EQ(Frame(node), State::RUNNING);
    Hit(5.0f); // a tenth of 50, not more
    EXPECT_EQ(Frame(node), State::RUNNING);
    Hit(0.5f);
    EXPECT_EQ(Frame(node), State::SUCCESS);
    EXPECT_EQ(throws, 1);
}

// A target out of reach holds the node without throws until its time-out, then the pattern goes on.
TEST_F(ThrowBallTest, ATargetOutOfReachEndsTheThrowAtItsTimeOut)
{
    hero->entity->GameObject()->Transform()->SetPosition({8, 0, 0});
    Game::Gameplay::ThrowBallNode node("Throw", 1.0f);
    State state;
    const int frames = RunToEnd(node, 600, state);
    EXPECT_EQ(state, State::SUCCESS);
    EXPECT_EQ(throws, 0);
    EXPECT_NEAR(frames * FIXED_STEP, 1.0f, 2 * FIXED_STEP);
}

// An abort stops the throw's own timer and leaves the melee timer alone; the next run throws anew.
// A missing value fails with the node's message.
TEST_F(ThrowBallTest, AnAbortStopsTheThrowTimerAndAMissingValueFails)
{
    Game::Gameplay::ThrowBallNode node("Throw");
    meleeTimer->ResetAndStart();
    Frame(node);
    EXPECT_TRUE(shootTimer->IsPlaying());
    node.Abort(Source());
    EXPECT_FALSE(shootTimer->IsPlaying());
    EXPECT_TRUE(meleeTimer->IsPlaying());
    Frame(node);
    EXPECT_EQ(throws, 2);

    target->SetValue(nullptr);
    Game::Gameplay::ThrowBallNode lost("Lost");
    EXPECT_EQ(lost.Run(Source(), FIXED_STEP), State::FAILURE);
    EXPECT_EQ(log->Messages().back(), "Throw ball node failure");
}

TEST_F(ManticoreSpeciesTest, ADelayRunsForItsTimeAndAnAbortEndsIt)
{
    Corvel::Entities::Entity boss("Boss");
    struct Case {
        float delay;
        int frames;
    };
    for (const Case c : {Case{0.0f, 1}, Case{0.25f, 1}, Case{0.5f, 2}, Case{1.0f, 4}}) {
        Game::Gameplay::DelayNode delay("Delay", c.delay);
        int frames = 1;
        while (delay.Run(boss, 0.25f) == State::RUNNING && frames < 100) ++frames;
        EXPECT_EQ(frames, c.frames) << c.delay;
    }
    Game::Gameplay::DelayNode delay("Delay", 1.0f);
    EXPECT_EQ(delay.Run(boss, 0.5f), State::RUNNING);
    delay.Abort(boss);
    EXPECT_EQ(delay.Run(boss, 0.5f), State::RUNNING); // a fresh run
}

} // namespace
