/*
 * Exercises a Mantis enemy from installation to its sky attack, on a small floor with a navigation
 * surface. The fixture builds the floor, the Mantis and the hero, and keeps the shared flags and
 * timers that the nodes read and write, so a test can both watch and force a state. Behaviours are
 * added to the species entity and initialised by a scene step, while the attack nodes are driven
 * by hand, one run per frame, with the timers ticked after them. Damage is dealt when the
 * animation event is sent through the dispatcher, so landing and striking are checked separately.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Layers.h"
#include "Engine/Nav/NavMesh.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Nav/NavMeshModifier.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/JumpAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/RotationAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Core/RoutineHost.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/DistanceLessMeleeAttackDistance.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/JumpAttackReloadCompleted.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisAttackFollower.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisInstaller.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisJumpAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/MantisJumpTargetFollowBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/NotFlyingCondition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/NotJumpingCondition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/TargetInAreaCondition.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/SkyAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Mantis/Scripts/Nodes/SkyJumpAttackNode.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Enemy/SpeciesTest.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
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

// These numbers get their names in SetUp, and masks built from the names "Player" and "Enemy"
// depend on that having happened first.
constexpr int ENEMY = 10;
constexpr int PLAYER = 9;
// The navigation surface lies this far above the floor's top; an area test samples within 0.1.
constexpr float MESH_HEIGHT = 0.05f;

// A Mantis on a floor whose right half (x > 2) is the open area, the hero at (4, 0, 0).
class MantisTest : public SpeciesTest {
protected:
    // The order matters: layers and the area are named before anything refers to them by name,
    // both boxes stand before the surface is made over them, and MakeSpecies comes before the
    // lines that use object.
    void SetUp() override {
        SpeciesTest::SetUp();
        Layers::SetName(PLAYER, "Player");
        Layers::SetName(ENEMY, "Enemy");
        Nav::NavMesh::SetAreaName(OPEN_AREA, "OpenArea");
        // Centre and size: this box spans x from -10 to 2 and the next one x from 2 to 10, so they
        // meet at the border of the open area. Their tops lie at -0.5 + 0.5 = 0.
        EngineTesting::NavBox("floor", {-4, -0.5f, 0}, {12, 1, 20});
        EngineTesting::NavBox("open floor", {6, -0.5f, 0}, {8, 1, 20})->GameObject()->AddComponent<Nav::NavMeshModifier>()->SetArea("OpenArea");
        EngineTesting::NavSurface();
        GameObject::Create("RoutineHost")->AddComponent<Game::Core::RoutineHost>();
        MakeSpecies("Mantis", {}, {{"JumpAttack", TRIGGER}});
        object->SetLayer(ENEMY);
        // The capsule is lifted 0.9 above the pivot, because the pivot is at the feet and would
        // otherwise leave half of the body under the floor.
        object->AddComponent<Physics::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
        MakeHero({4, MESH_HEIGHT, 0}, PLAYER);
    }

    // The values of the sky attack; durations short so the tests run quickly.
    void AddSkyValues() {
        // The entity is given the fixture's own objects, so what a node writes shows up in the
        // members, and a SetValue in a test is seen by nodes and conditions at their next read.
        CoreAPI::AddIsGrounded(Source(), grounded);
        JumpAPI::AddIsJumping(Source(), jumping);
        JumpAPI::AddIsFlying(Source(), flying);
        JumpAPI::AddJumpHeight(Source(), Var(3.0f));
        JumpAPI::AddJumpDuration(Source(), Var(0.5f));
        JumpAPI::AddJumpAttackDelay(Source(), Var(0.2f));
        JumpAPI::AddLastJumpPosition(Source(), last);
        JumpAPI::AddJumpAttackPrepareTimer(Source(), prepare);
        JumpAPI::AddJumpAttackTimer(Source(), attackTimer);
        JumpAPI::AddJumpAttackReloadTimer(Source(), reload);
        LifeAPI::AddIsDead(Source(), dead);
    }

    // One frame: the node (when given) runs, the template's timers tick, the scene steps.
    State Frame(Corvel::Extensions::EntityBehaviourNode* node) {
        // Without a node the frame reports RUNNING, which lets a test pass time while nothing
        // steers the Mantis.
        const State state = node ? node->Run(Source(), FIXED_STEP) : State::RUNNING;
        // The timers tick after the node, so a timer that ends in this frame is noticed by the
        // node in the next one. The expected durations need a few frames of tolerance for this
        // reason.
        for (auto* timer : {prepare.get(), attackTimer.get(), reload.get()}) timer->Tick(FIXED_STEP);
        Step();
        return state;
    }
    // Returns the number of frames used, counted from 1, and leaves the last state in result. When
    // the limit is reached the return value equals frames and result is still RUNNING, so the
    // count alone does not tell success from a timeout.
    int RunUntilDone(Corvel::Extensions::EntityBehaviourNode& node, int frames, State& result) {
        for (int i = 1; i <= frames; ++i)
            if ((result = Frame(&node)) != State::RUNNING) return i;
        return frames;
    }

    // Initial state of a Mantis standing on the floor, alive and not jumping. The objects are
    // created anew with the fixture, so no test inherits flags or timer progress from another.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> grounded = Var(true), jumping = Var(false), flying = Var(false),
                                                              dead = Var(false);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<Vector3>> last = Var(Vector3{});
    // The hang lasts as long as this timer: 1 s is 50 frames of 0.02 s.
    std::shared_ptr<Timer> prepare = std::make_shared<Timer>(1.0f, false);
    // At 0.3 s this runs out about 15 frames after it starts, and its end is what sets the reload
    // timer going.
    std::shared_ptr<Timer> attackTimer = std::make_shared<Timer>(0.3f, false);
    std::shared_ptr<Timer> reload = std::make_shared<Timer>(1.0f, false);
};

TEST_F(MantisTest, ALevelOneMantisOfTheDefaultConfigAndItsLevels)
{
    // The zeros are placeholders that must be present before Install. The expectations after the
    // step differ from zero, which shows that the level wrote into these same values.
    CoreAPI::AddDamage(Source(), Var(0.0f));
    JumpAPI::AddJumpDuration(Source(), Var(0.0f));
    auto hang = std::make_shared<Timer>();
    JumpAPI::AddJumpAttackPrepareTimer(Source(), hang);
    AbilitiyAPI::AddExplosionForce(Source(), Var(0.0f));
    AbilitiyAPI::AddExplosionBoxSize(Source(), Var(0.0f));
    AbilitiyAPI::AddExplosionDamage(Source(), Var(0.0f));
    auto installer = object->AddComponent<Game::Gameplay::MantisInstaller>();
    auto config = std::make_shared<Game::Gameplay::MantisConfig>();
    // Records are matched to levels by position, the first for level 1. The second holds 12 hit
    // points, damage 4 and explosion damage 5, all different from the defaults, so a mix-up of
    // fields would show.
    config->LevelConfigs = {Game::Gameplay::MantisLevelConfig{}, Game::Gameplay::MantisLevelConfig{12, 4, 5}};
    // The config and the resist provider are handed over before Install, since the installer is
    // created in code here and has no scene data to fill them.
    installer->_mantisLevelBehaviour->SetConfig(config);
    installer->_entityLifeInstaller->_resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
    installer->Install(Source());
    // This compares the two handles rather than their numbers, so the entity must share the
    // installer's own delay object.
    EXPECT_EQ(JumpAPI::GetJumpAttackDelay(Source()), installer->_jumpAttackDelay);
    EXPECT_FLOAT_EQ(JumpAPI::GetJumpAttackDelay(Source())->Value(), 1.0f);
    EXPECT_TRUE(RotationAPI::GetCanRotate(Source()));
    // The level values are applied when the entity initialises, which takes a scene step after
    // Install.
    Step();
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(Source())->Value(), 8.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(Source())->Value(), 8.0f);
    EXPECT_FLOAT_EQ(CoreAPI::GetDamage(Source())->Value(), 3.0f);
    EXPECT_FLOAT_EQ(AbilitiyAPI::GetExplosionDamage(Source())->Value(), 3.0f);
    EXPECT_FLOAT_EQ(AbilitiyAPI::GetExplosionForce(Source())->Value(), 4.0f);
    EXPECT_FLOAT_EQ(AbilitiyAPI::GetExplosionBoxSize(Source())->Value(), 2.0f);
    EXPECT_FLOAT_EQ(JumpAPI::GetJumpDuration(Source())->Value(), 1.5f);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.0f);
    // The level gives the timer its duration but leaves it completed and idle, so a new Mantis is
    // not in the middle of a hang.
    EXPECT_FLOAT_EQ(hang->GetDuration(), 5.0f);
    EXPECT_TRUE(hang->IsCompleted());
    EXPECT_FALSE(hang->IsPlaying());

    // The change of level takes effect inside SetValue: the expectations follow without a scene
    // step.
    CoreAPI::GetLevel(Source())->SetValue(2);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(Source())->Value(), 12.0f);
    EXPECT_FLOAT_EQ(CoreAPI::GetDamage(Source())->Value(), 4.0f);
    EXPECT_FLOAT_EQ(AbilitiyAPI::GetExplosionDamage(Source())->Value(), 5.0f);
    CoreAPI::GetLevel(Source())->SetValue(3); // no record: nothing changes
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(Source())->Value(), 12.0f);
    EXPECT_FLOAT_EQ(CoreAPI::GetDamage(Source())->Value(), 4.0f);
}

// The rise, the hang with the follow marker trailing the hero, the fix marker when the hang ends,
// the dive onto the hero with the trigger before the landing, the landing strike that spares the
// Mantis and reaches an enemy beside the hero, and the reload after the jump-attack timer.
TEST_F(MantisTest, TheSkyAttackEndToEnd)
{
    // The values must be on the entity before the behaviours and nodes below look for them.
    AddSkyValues();
    AbilitiyAPI::AddExplosionBoxSize(Source(), Var(2.0f));
    AbilitiyAPI::AddExplosionDamage(Source(), Var(3.0f));
    AbilitiyAPI::AddExplosionForce(Source(), Var(4.0f));
    auto followerObject = GameObject::Create("Follower");
    // The follower starts as a child of the Mantis, as the markers are children of the follower.
    // If it stayed one, the markers would be carried up with the jump.
    followerObject->Transform()->SetParent(object->Transform());
    auto followMarker = GameObject::Create("FollowMarker");
    auto fixMarker = GameObject::Create("FixMarker");
    followMarker->Transform()->SetParent(followerObject->Transform());
    fixMarker->Transform()->SetParent(followerObject->Transform());
    auto follower = followerObject->AddComponent<Game::Gameplay::MantisAttackFollower>();
    follower->SetMarkers(followMarker, fixMarker);
    auto follow = std::make_shared<Game::Gameplay::MantisJumpTargetFollowBehaviour>();
    follow->SetFollower(follower);
    species->AddBehaviour(follow);
    auto strike = std::make_shared<Game::Gameplay::MantisJumpAttackBehaviour>();
    // The mask includes the Mantis's own layer, because other enemies must be hit too. Sparing the
    // Mantis therefore has to come from the strike itself and not from the layers.
    strike->SetParts(LayerMask(LayerMask::GetMask({"Player", "Enemy"})), object->Transform(), {});
    species->AddBehaviour(strike);
    // This enemy stands half a metre beside the spot where the hero will be when the Mantis lands,
    // so a box of size 2 around the landing reaches both.
    DamageTaker other("Other enemy", {5, 0, 0.5f});
    other.entity->GameObject()->SetLayer(ENEMY);
    other.entity->GameObject()->AddComponent<Physics::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
    int selfHits = 0;
    auto selfDamage = std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>>();
    selfDamage->Subscribe(Action<std::shared_ptr<Game::Gameplay::DamageData>>([&](std::shared_ptr<Game::Gameplay::DamageData>) { ++selfHits; }));
    // Gives the Mantis a damage action of its own, so that a strike which wrongly included it
    // would be counted.
    LifeAPI::AddTakeDamageAction(Source(), selfDamage);
    Step();
    EXPECT_EQ(followerObject->Transform()->Parent(), nullptr); // detached at init
    EXPECT_FALSE(followMarker->ActiveSelf());
    EXPECT_FALSE(fixMarker->ActiveSelf());

    Game::Gameplay::SkyJumpAttackNode rise("Rise", 0.5f);
    State result = State::RUNNING;
    // Taken after the step, once the agent has settled, because the recorded jump position is
    // compared with it exactly.
    const Vector3 start = Position();
    const int riseFrames = RunUntilDone(rise, 200, result);
    EXPECT_EQ(result, State::SUCCESS);
    // The node's own 0.5 s and the jump duration of 0.5 s make 1 s. The tolerance of 0.08 s allows
    // 46 to 54 frames.
    EXPECT_NEAR(riseFrames * FIXED_STEP, 0.5f + 0.5f, 0.08f);
    EXPECT_NEAR(Position().y, start.y + 3.0f, 0.05f);
    EXPECT_FALSE(agent->Enabled());
    EXPECT_TRUE(flying->Value());
    EXPECT_FALSE(grounded->Value());
    EXPECT_TRUE(prepare->IsPlaying());
    EXPECT_EQ(last->Value(), start);
    EXPECT_TRUE(followMarker->ActiveSelf());

    Game::Gameplay::SkyAttackNode dive("Dive", 0.12f);
    // The hero moves from x = 4 to x = 5 after the rise, so a dive aimed at the place where the
    // jump began would miss the landing check below.
    hero->entity->GameObject()->Transform()->SetPosition({5, MESH_HEIGHT, 0});
    bool triggered = false;
    int frames = 0;
    result = State::RUNNING;
    // A FAILURE does not end this loop; it runs on to the limit of 400 frames, or 8 s, and the
    // check after it then reports the result.
    while (frames < 400 && result != State::SUCCESS) {
        result = Frame(&dive);
        ++frames;
        // The flag latches at the first frame that shows the trigger, so the grounded check is
        // made once, at that moment, and not again after the landing.
        if (!triggered && animator->GetBool("JumpAttack")) {
            triggered = true;
            EXPECT_FALSE(grounded->Value()); // before the landing
        }
        if (grounded->Value() && attackTimer->IsPlaying() && fixMarker->ActiveSelf()) ADD_FAILURE() << "the fix marker stays after landing";
    }
    EXPECT_EQ(result, State::SUCCESS);
    EXPECT_TRUE(triggered);
    EXPECT_LT(Vector3::Distance(Position(), {5, 0, 0}), 0.3f);
    EXPECT_LT(Vector3::Distance(follower->TargetPosition(), {5, 0, 0}), 0.1f);
    EXPECT_FALSE(followMarker->ActiveSelf());
    EXPECT_TRUE(reload->IsPlaying()); // the jump-attack timer's end starts the reload

    // The event stands in for the animation reaching its strike frame. One hit in total on the
    // hero also means that the dive and the landing dealt no damage by themselves.
    dispatcher->ReceiveEvent("mantisJumpAttack");
    ASSERT_EQ(hero->taken.size(), 1u);
    EXPECT_FLOAT_EQ(hero->taken[0]->Damage, 3.0f);
    ASSERT_EQ(other.taken.size(), 1u);
    EXPECT_EQ(selfHits, 0);
}

// The rows share one entity, so each must leave it standing at the start with its agent enabled.
// The trace names a row by its two flags: "10" is the living Mantis aborted in the dive, "01" the
// dead one aborted in the rise.
TEST_F(MantisTest, AnAbortedRiseOrDiveBringsALivingMantisDownAndLeavesADeadOneToItsDeath)
{
    AddSkyValues();
    Step();
    const Vector3 start = Position();
    const struct {
        bool inDive;
        bool isDead;
    } table[] = {{false, false}, {true, false}, {false, true}};
    for (const auto& row : table) {
        SCOPED_TRACE(std::to_string(row.inDive) + std::to_string(row.isDead));
        dead->SetValue(row.isDead);
        // New nodes for each row, so that an abort mark left in one row cannot affect the next.
        Game::Gameplay::SkyJumpAttackNode rise("Rise", 0.1f);
        Game::Gameplay::SkyAttackNode dive("Dive", 0.12f);
        State result = State::RUNNING;
        if (row.inDive) {
            RunUntilDone(rise, 200, result);
            // 60 frames are 1.2 s, which outlasts the 1 s hang by ten frames.
            for (int i = 0; i < 60; ++i) Frame(&dive); // the hang ends, the dive begins
            ASSERT_TRUE(jumping->Value());
            dive.Abort(Source());
            EXPECT_FALSE(attackTimer->IsPlaying());
            EXPECT_FALSE(prepare->IsPlaying());
        } else {
            // 15 frames are 0.3 s, past the node's own 0.1 s but short of the 0.6 s at which the
            // rise would be complete.
            for (int i = 0; i < 15; ++i) Frame(&rise); // in the air
            ASSERT_TRUE(jumping->Value());
            rise.Abort(Source());
            EXPECT_EQ(rise.Run(Source(), FIXED_STEP), State::FAILURE); // the abort mark is taken
        }
        // In the rise rows this comes after one more Run, so it also shows that the failing run
        // did not start a new jump.
        EXPECT_FALSE(jumping->Value());
        EXPECT_FALSE(flying->Value());
        // No node runs during these 4 s, so a living Mantis has to come down without any further
        // call to Run.
        for (int i = 0; i < 200; ++i) Frame(nullptr);
        if (row.isDead) {
            EXPECT_FALSE(grounded->Value());
            EXPECT_FALSE(agent->Enabled());
            // Stand it back for the next row.
            object->Transform()->SetPosition(start);
            // Enabled only after the position is back, so that the agent resumes on the mesh and
            // not in the air.
            agent->SetEnabled(true);
            grounded->SetValue(true);
        } else {
            EXPECT_TRUE(grounded->Value());
            EXPECT_TRUE(agent->Enabled());
            EXPECT_LT(Vector3::Distance(Position(), start), 0.3f);
        }
        Step();
    }
}

TEST_F(MantisTest, ThePushColliderSwitchesOneSecondAfterEachJumpChange)
{
    AddSkyValues();
    auto pushCollider = GameObject::Create("PushPlayer");
    auto strike = std::make_shared<Game::Gameplay::MantisJumpAttackBehaviour>();
    // An empty mask leaves the strike nothing to hit, as only the collider matters here.
    strike->SetParts(LayerMask(0), object->Transform(), pushCollider);
    species->AddBehaviour(strike);
    Step();
    jumping->SetValue(true);
    Steps(25); // 0.5 s
    // The flag changes back while the first delay is still running. The collider must still switch
    // off later, so the second change may not cancel the first.
    jumping->SetValue(false);
    EXPECT_TRUE(pushCollider->ActiveSelf());
    Steps(26); // 1.02 s after the rise began
    EXPECT_FALSE(pushCollider->ActiveSelf());
    Steps(25); // 1.02 s after it ended
    EXPECT_TRUE(pushCollider->ActiveSelf());
}

TEST_F(MantisTest, TheFollowMarkerTrailsOnlyInTheOpenAreaAndTheFollowerGoesWithTheMantis)
{
    auto followerObject = GameObject::Create("Follower");
    auto followMarker = GameObject::Create("FollowMarker");
    auto follower = followerObject->AddComponent<Game::Gameplay::MantisAttackFollower>();
    follower->SetMarkers(followMarker, GameObject::Create("FixMarker"));
    follower->StartFollow(hero->entity->GameObject()->Transform());
    // The marker starts at x = 0 and the hero stands at 4. One frame brings it to 3.6, the next
    // covers 0.9 of the remaining 0.4 and gives 3.96.
    Step();
    // 90 % of the remaining way each frame.
    EXPECT_NEAR(followMarker->Transform()->Position().x, 0.9f * 4.0f, 0.02f);
    Step();
    EXPECT_NEAR(followMarker->Transform()->Position().x, 0.99f * 4.0f, 0.02f);
    hero->entity->GameObject()->Transform()->SetPosition({-3, MESH_HEIGHT, 0}); // out of the open area
    Steps(3);
    EXPECT_NEAR(followMarker->Transform()->Position().x, 0.99f * 4.0f, 0.02f);
    // The target also keeps the last place inside the open area, x = 4, instead of following the
    // hero to -3.
    EXPECT_NEAR(follower->TargetPosition().x, 4.0f, 0.01f);

    auto follow = std::make_shared<Game::Gameplay::MantisJumpTargetFollowBehaviour>();
    follow->SetFollower(follower);
    JumpAPI::AddJumpAttackPrepareTimer(Source(), prepare);
    species->AddBehaviour(follow);
    Step();
    // The follower has no parent here, so its end cannot come from the hierarchy; the behaviour
    // has to destroy it along with the Mantis.
    Engine::Destroy(object);
    Step();
    // The local pointer still owns the C++ object, which is why it can be asked after the engine
    // has destroyed it.
    EXPECT_FALSE(Engine::IsAlive(followerObject.get()));
}

// Each condition is created once and called repeatedly while the values change, so a condition
// that stored its value at creation would fail here.
TEST_F(MantisTest, TheConditionsReadTheirValues)
{
    AddSkyValues();
    MeleeAPI::AddMeleeAttackDistance(Source(), Var(2.0f));
    const auto nearer = Game::Gameplay::DistanceLessMeleeAttackDistance().Create(Source());
    const auto notFlying = Game::Gameplay::NotFlyingCondition().Create(Source());
    const auto notJumping = Game::Gameplay::NotJumpingCondition().Create(Source());
    const auto reloaded = Game::Gameplay::JumpAttackReloadCompleted().Create(Source());
    Game::Gameplay::TargetInAreaCondition inArea;
    // The mask has one bit for each area index, so the index must be shifted and not passed as it
    // is.
    inArea.AreaMask = 1 << OPEN_AREA;
    const auto targetInArea = inArea.Create(Source());

    EXPECT_FALSE(nearer()); // 4 away
    hero->entity->GameObject()->Transform()->SetPosition(Position() + Vector3{0, 0, 1.9f});
    EXPECT_TRUE(nearer());
    EXPECT_TRUE(notFlying());
    flying->SetValue(true);
    EXPECT_FALSE(notFlying());
    EXPECT_TRUE(notJumping());
    jumping->SetValue(true);
    EXPECT_FALSE(notJumping());
    EXPECT_FALSE(reloaded());
    // Completes the timer directly instead of ticking through its 1 s.
    reload->SetProgress(1.0f);
    EXPECT_TRUE(reloaded());

    // The hero is still beside the Mantis near x = 0, on the ordinary floor; the border of the
    // open area is at x = 2.
    EXPECT_FALSE(targetInArea());
    EXPECT_EQ(log->Messages().back(), "Result target in area = False");
    hero->entity->GameObject()->Transform()->SetPosition({5, MESH_HEIGHT, 0});
    EXPECT_TRUE(targetInArea());
    EXPECT_EQ(log->Messages().back(), "Result target in area = True");
}

} // namespace
