/*
 * Checks a ranged enemy from installation to death: stats taken from a level config, the shot, the
 * wind-up node, the explosion at death and the puddles left behind. The fixture builds a bare
 * enemy with an animator, an event dispatcher, a reload timer and an empty target, and each test
 * adds the further values its subject reads before adding the behaviour itself. From then on the
 * tests act as the game would, invoking actions, sending animation events by name and ticking
 * timers by hand, and read the results from the entity's values, the damage takers or the object
 * pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Math/Layers.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Core/Runtime.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/AI/Node/Barfer/Barfer_PrepareAttackNode.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/BarferInstaller.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/BarferShootBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/DeathExplosionBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Barfer/Scripts/DeathPuddleSpawnBehaviour.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Engine/Data/JsonSerializer.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Game::Gameplay::DamageData;
using Timer = Corvel::Elements::Timer;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

class BarferTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Barfer");
        barfer = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*barfer, object->Transform());
        // RangeAttack is the one parameter the shot sets, so the animator needs nothing else.
        animator = AddAnimator(*object, {{"RangeAttack", TRIGGER}});
        VisualAPI::AddAnimator(*barfer, animator);
        dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();
        VisualAPI::AddAnimatorDispatcher(*barfer, dispatcher);
        WeaponAPI::AddReloadingTimer(*barfer, reloading);
        AIAPI::AddTargetEntity(*barfer, target);
    }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<SceneEntity> barfer;
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<Game::Gameplay::AnimatorDispatcher> dispatcher;
    // Four seconds differs from the one second of the level config, so the installer test can tell
    // that the duration was replaced.
    std::shared_ptr<Timer> reloading = std::make_shared<Timer>(4.0f, false);
    std::shared_ptr<Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>> target = Var<std::shared_ptr<IEntity>>(nullptr);
};

TEST_F(BarferTest, ALevelOneBarferOfTheDefaultConfigAndALevelWithoutRecord)
{
    // Starts at 0, so the 3 expected after Install can only have been written during installation.
    AbilitiyAPI::AddExplosionDamage(*barfer, Var(0.0f));
    AIAPI::AddDetectRadius(*barfer, Var(9.0f)); // the template's: the shoot distance replaces it
    auto installer = object->AddComponent<Game::Gameplay::BarferInstaller>();
    auto config = std::make_shared<Game::Gameplay::BarferConfig>();
    // The table holds one default-built record, so it covers level 1 only. The expected numbers
    // below rest on defaults in code, and changing those defaults means updating this test.
    config->LevelConfigs = {Game::Gameplay::BarferLevelConfig{}};
    installer->_barferLevelBehaviour->SetConfig(config);
    installer->_entityLifeInstaller->_resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
    installer->Install(*barfer->Source());
    Step();
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*barfer)->Value(), 8.0f);
    EXPECT_FLOAT_EQ(WeaponAPI::GetProjectileDamage(*barfer)->Value(), 2.0f);
    EXPECT_FLOAT_EQ(WeaponAPI::GetPeriodDamage(*barfer)->Value(), 1.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetLifeTime(*barfer)->Value(), 2.0f);
    EXPECT_FLOAT_EQ(AbilitiyAPI::GetExplosionDamage(*barfer)->Value(), 3.0f);
    EXPECT_FLOAT_EQ(AIAPI::GetDetectRadius(*barfer)->Value(), 5.0f);
    // The reload counts as finished right after installation, so the first shot does not have to
    // wait for it.
    EXPECT_TRUE(reloading->IsCompleted());
    EXPECT_FLOAT_EQ(reloading->GetDuration(), 1.0f);

    // A marker value that differs from the record's 2: if the change to level 2 applied the first
    // record again, the damage would fall back from 7 to 2.
    WeaponAPI::GetProjectileDamage(*barfer)->SetValue(7.0f);
    CoreAPI::GetLevel(*barfer)->SetValue(2); // beyond the table
    EXPECT_FLOAT_EQ(WeaponAPI::GetProjectileDamage(*barfer)->Value(), 7.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*barfer)->Value(), 8.0f);
}

TEST_F(BarferTest, TheShotWindsUpReleasesTheBallOnItsEventAndRestartsTheReload)
{
    auto shoot = std::make_shared<Corvel::Elements::Event<>>();
    WeaponAPI::AddShootAction(*barfer, shoot);
    auto shootEvent = std::make_shared<Corvel::Elements::Event<>>();
    int shots = 0;
    shootEvent->Subscribe(Action<>([&] { ++shots; }));
    WeaponAPI::AddShootEvent(*barfer, shootEvent);
    auto canShoot = std::make_shared<Corvel::Elements::AndExpression<>>();
    bool allowed = false;
    // Reads the local flag at each call, which lets the test forbid the first shot and allow the
    // second.
    canShoot->Append(Delegate<bool()>([&] { return allowed; }));
    WeaponAPI::AddCanShoot(*barfer, canShoot);
    auto rangeTimer = std::make_shared<Timer>(0.5f, false);
    WeaponAPI::AddRangeAttackTimer(*barfer, rangeTimer);
    auto count = Var(0);
    WeaponAPI::AddShootCount(*barfer, count);
    // Added after the values it works with, and followed by one frame before the first action is
    // invoked.
    barfer->AddBehaviour(std::make_shared<Game::Gameplay::BarferShootBehaviour>());
    Step();

    shoot->Invoke(); // may not shoot: dropped
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(rangeTimer->IsPlaying());
    allowed = true;
    shoot->Invoke();
    // The shoot event fires when the wind-up starts. The ball itself waits for the animation
    // event, which is why the shoot count is still 0 further down.
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(animator->GetBool("RangeAttack"));
    EXPECT_TRUE(rangeTimer->IsPlaying());

    dispatcher->ReceiveEvent("rangeAttack"); // no target: nothing is launched
    EXPECT_FALSE(reloading->IsPlaying());
    EXPECT_EQ(count->Value(), 0);
    // Supplies what the previous animation event lacked; the same event now launches, starts the
    // reload and raises the count to 1.
    DamageTaker hero("Hero", {4, 0, 0});
    target->SetValue(hero.entity);
    dispatcher->ReceiveEvent("rangeAttack");
    EXPECT_TRUE(reloading->IsPlaying());
    EXPECT_EQ(count->Value(), 1);

    // Moves the reload off zero first, otherwise the restart checked below could not be seen.
    reloading->Tick(0.3f);
    // Brings the timer to its full 0.5 seconds; the extra 0.01 on the next line makes it complete.
    rangeTimer->Tick(0.5f);
    rangeTimer->Tick(0.01f); // completes: the reload starts over
    EXPECT_FLOAT_EQ(reloading->GetTime(), 0.0f);
    EXPECT_TRUE(reloading->IsPlaying());
}

TEST_F(BarferTest, ThePrepareNodeWaitsOnTheShootDelayAndSucceedsAtOnceWhenNotPreparing)
{
    auto first = Var(true);
    AIAPI::AddIsFirstFindTarget(*barfer, first);
    // With this flag false there is no wind-up to wait for, yet the node still clears the
    // first-find flag and starts the delay.
    auto preparing = Var(false);
    MeleeAPI::AddIsPreparingAttack(*barfer, preparing);
    auto delay = std::make_shared<Timer>(0.5f, false);
    WeaponAPI::AddShootDelayTimer(*barfer, delay);
    Game::Gameplay::Barfer_PrepareAttackNode node("Prepare");
    EXPECT_EQ(node.Run(*barfer->Source(), 0.0f), State::SUCCESS); // not preparing: done on the first tick
    EXPECT_FALSE(first->Value());
    EXPECT_TRUE(delay->IsPlaying()); // although the delay was started

    // A separate node, so nothing kept by the finished one can influence the waiting case.
    Game::Gameplay::Barfer_PrepareAttackNode windUp("WindUp");
    preparing->SetValue(true);
    EXPECT_EQ(windUp.Run(*barfer->Source(), 0.0f), State::RUNNING);
    delay->Tick(0.5f);
    delay->Tick(0.01f); // completes
    // No run came between the ticks and this check, so the timer's completion itself cleared the
    // flag. The next run then finds it false and succeeds.
    EXPECT_FALSE(preparing->Value());
    EXPECT_EQ(windUp.Run(*barfer->Source(), 0.0f), State::SUCCESS);
}

TEST_F(BarferTest, TheBurstHurtsThroughTheExplosionAndLeavesAPuddleWhereTheBarferStood)
{
    // The distances of the bodies below are measured from this point, (3, 0, 1).
    object->Transform()->SetPosition({3, 0, 1});
    AbilitiyAPI::AddExplosionDamage(*barfer, Var(3.0f));
    AbilitiyAPI::AddExplosionRadius(*barfer, Var(2.5f));
    // 512 is 1 << 9, so only bodies on layer 9 can be hit.
    AbilitiyAPI::AddExplosionMask(*barfer, Var(LayerMask(512)));
    auto puddle = std::make_shared<ObjectTemplate>();
    puddle->SetRoot(Json::parse(R"({"name": "AcidPuddle", "components": [{"$type": "Corvel::Entities::SceneEntity"}]})"));
    auto burst = std::make_shared<Game::Gameplay::DeathExplosionBehaviour>();
    burst->SetPuddleTemplate(puddle);
    barfer->AddBehaviour(burst);
    // Two bodies in the radius on the mask (one with two colliders), one beyond it, one off the mask.
    auto body = [](const std::string& name, Vector3 position, int layer, int colliders) {
        auto taker = std::make_unique<DamageTaker>(name, position);
        auto bodyObject = taker->entity->GameObject();
        bodyObject->SetLayer(layer);
        // Several boxes on one object make the overlap find the same entity more than once.
        for (int i = 0; i < colliders; ++i) bodyObject->AddComponent<Physics::BoxCollider>()->SetSize({0.5f, 1.8f, 0.5f});
        return taker;
    };
    // Against the radius of 2.5, Near is 1 away and Edge 2.2, so both are hit. Far is 3 away, and
    // even its box, reaching 0.25 closer, stays outside. Other is only 1 away but sits on layer 3,
    // which the mask leaves out.
    auto near = body("Near", {4, 0, 1}, 9, 2);
    auto edge = body("Edge", {3, 0, 3.2f}, 9, 1);
    auto far = body("Far", {6, 0, 1}, 9, 1);
    auto other = body("Other", {3, 0, 0}, 3, 1);
    Step();
    // The burst is set off by this animation event, so the test needs no actual death.
    dispatcher->ReceiveEvent("explosion");
    ASSERT_EQ(near->taken.size(), 1u); // once per entity, not per collider
    EXPECT_FLOAT_EQ(near->taken[0]->Damage, 3.0f);
    EXPECT_EQ(near->taken[0]->Source, Game::Gameplay::DamageSource::None);
    EXPECT_EQ(near->taken[0]->Type, Game::Gameplay::DamageType::Default);
    EXPECT_EQ(edge->taken.size(), 1u);
    EXPECT_TRUE(far->taken.empty());
    EXPECT_TRUE(other->taken.empty());
    // The pool counts instances per template, so this shows that exactly one puddle was made for
    // the burst.
    EXPECT_EQ(Runtime::GetService<ObjectPool>()->MadeCount(puddle.get()), 1);
}

TEST_F(BarferTest, ABallLeavesAPuddleWithItsPeriodDamageAndLifeOnlyOverASurface)
{
    Layers::SetName(0, "Default");
    auto floor = GameObject::Create("Floor");
    // A box of height 1 centred at -0.5 has its top at y = 0. It spans -5 to 5 in x and z, so x =
    // 30 has no floor beneath it while (1, 1, 1) does.
    floor->Transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<Physics::BoxCollider>()->SetSize({10, 1, 10});
    auto puddle = std::make_shared<ObjectTemplate>();
    // The template installs a value of 5 and a timer of 9 seconds. Reading back 1 and 2 at the end
    // proves that the ball's own damage and life replaced them.
    puddle->SetRoot(Json::parse(R"({"name": "AcidPuddle", "components": [
        {"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "installer"}]},
        {"$type": "Corvel::Entities::SceneEntityInstaller", "$id": "installer", "installers": [
            {"$type": "Corvel::Extensions::ReactiveFloat_EntityInstaller", "id": 20, "value": {"value": 5}},
            {"$type": "Corvel::Extensions::Timer_EntityInstaller", "id": 123, "value": {"duration": 9}}]}]})"));
    auto ball = GameObject::Create("AcidBall")->AddComponent<SceneEntity>();
    CoreAPI::AddTransform(*ball, ball->GameObject()->Transform());
    auto death = std::make_shared<Corvel::Elements::Event<>>();
    LifeAPI::AddDeathEvent(*ball, death);
    // Mask 1 is 1 << 0, the bit of the layer named above; the floor is given no other layer.
    CoreAPI::AddMovementSurface(*ball, Var(LayerMask(1)));
    WeaponAPI::AddPeriodDamage(*ball, Var(1.0f));
    LifeAPI::AddLifeTime(*ball, Var(2.0f));
    auto spawn = std::make_shared<Game::Gameplay::DeathPuddleSpawnBehaviour>();
    spawn->SetPuddleTemplate(puddle);
    ball->AddBehaviour(spawn);
    Step();
    auto* pool = Runtime::GetService<ObjectPool>().get();

    ball->GameObject()->Transform()->SetPosition({30, 1, 0}); // over a pit
    // Invoking the event does not remove the ball here, so the same one can be moved and die again
    // over the floor.
    death->Invoke();
    EXPECT_EQ(pool->MadeCount(puddle.get()), 0);

    ball->GameObject()->Transform()->SetPosition({1, 1, 1});
    death->Invoke();
    ASSERT_EQ(pool->MadeCount(puddle.get()), 1);
    std::shared_ptr<SceneEntity> left;
    // The behaviour returns no handle to what it spawned, so the puddle is looked up by its
    // template name among the scene's roots. The count of 1 checked before leaves a single
    // candidate.
    for (const auto& root : SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->Name() == "AcidPuddle") left = root->GetComponent<SceneEntity>();
    ASSERT_TRUE(left);
    EXPECT_FLOAT_EQ(CoreAPI::GetDamage(*left)->Value(), 1.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetLifeTimer(*left)->GetDuration(), 2.0f);
    // The new duration alone is not enough: the countdown must also be running for the puddle's
    // life to pass.
    EXPECT_TRUE(LifeAPI::GetLifeTimer(*left)->IsPlaying());
    // The puddle lies on the floor's top at 0, not at the ball's height of 1.
    EXPECT_NEAR(left->GameObject()->Transform()->Position().y, 0.0f, 1e-4f);
}

} // namespace
