/*
 * Checks the Imp's installer and its event-driven behaviours on a bare entity, with no floor or
 * physics set up. A test registers the values a behaviour needs, adds the behaviour and calls Step
 * so that it initialises. After that it fires an event, an animation message or a timer and reads
 * the shared variables, mostly without another frame. What a behaviour does in answer must
 * therefore happen within the triggering call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/GripAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/RotationAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/GripPointBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/ImpPushJumpObjectBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/MeleeAttackBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/MeleeAttackReloadBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/Behaviours/MeleeAttackTimerBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/GripPoint.h"
#include "Game/Gameplay/Enemy/Content/Imp/Scripts/ImpInstaller.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Movement/GripUseCases.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Timer = Corvel::Elements::Timer;

namespace {

// Registers just the transform and an empty target. Whatever else a behaviour reads, the test has
// to add before the Step that initialises it.
class ImpTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Imp");
        imp = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*imp, object->Transform());
        AIAPI::AddTargetEntity(*imp, target);
    }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<SceneEntity> imp;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<std::shared_ptr<IEntity>>> target = Var<std::shared_ptr<IEntity>>(nullptr);
};

TEST_F(ImpTest, ALevelOneImpOfTheDefaultConfigAndALevelWithoutRecord)
{
    auto reloading = std::make_shared<Timer>();
    WeaponAPI::AddReloadingTimer(*imp, reloading);
    auto agent = object->AddComponent<Nav::NavMeshAgent>();
    AIAPI::AddNavMeshAgent(*imp, agent);
    // The zeros differ from the values expected after Step, so the later checks show that the
    // level record was written into these variables, which the installer found already in place.
    AIAPI::AddMinFollowDistance(*imp, Var(0.0f));
    AIAPI::AddMaxFollowDistance(*imp, Var(0.0f));
    CoreAPI::AddDamage(*imp, Var(0.0f));
    auto installer = object->AddComponent<Game::Gameplay::ImpInstaller>();
    auto config = std::make_shared<Game::Gameplay::ImpConfig>();
    // A single record, built from the defaults, which serves level 1. Level 2, tried at the end,
    // has none.
    config->LevelConfigs = {Game::Gameplay::ImpLevelConfig{}};
    installer->_impLevelBehaviour->SetConfig(config);
    installer->_lifeInstaller->_resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
    installer->Install(*imp->Source());
    // Install and level set-up are two stages: installing leaves the projectile damage at 3, and
    // the level record brings it to 2 during the first Step.
    EXPECT_FLOAT_EQ(WeaponAPI::GetProjectileDamage(*imp)->Value(), 3.0f); // until init
    // Compares pointers, not numbers: the entity must share the installer's own variable, so that
    // a change to one is seen through the other.
    EXPECT_EQ(AIAPI::GetTargetFollowDistance(*imp), installer->_targetFollowDistance);
    EXPECT_TRUE(RotationAPI::GetCanRotate(*imp));
    Step();
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*imp)->Value(), 8.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*imp)->Value(), 8.0f);
    EXPECT_FLOAT_EQ(WeaponAPI::GetProjectileDamage(*imp)->Value(), 2.0f);
    EXPECT_FLOAT_EQ(CoreAPI::GetDamage(*imp)->Value(), 3.0f);
    EXPECT_FLOAT_EQ(AIAPI::GetDetectRadius(*imp)->Value(), 5.0f);
    EXPECT_FLOAT_EQ(AIAPI::GetMinFollowDistance(*imp)->Value(), 2.0f);
    EXPECT_FLOAT_EQ(AIAPI::GetMaxFollowDistance(*imp)->Value(), 7.0f);
    EXPECT_FLOAT_EQ(AIAPI::GetTargetFollowDistance(*imp)->Value(), 5.0f);
    EXPECT_FLOAT_EQ(agent->Speed(), 3.0f);
    // The level sets the timer to 1 s and leaves it completed, so the Imp does not begin with a
    // reload to sit out.
    EXPECT_TRUE(reloading->IsCompleted());
    EXPECT_FLOAT_EQ(reloading->GetDuration(), 1.0f);

    // The level's listener runs within SetValue, so the unchanged values can be checked without a
    // Step.
    CoreAPI::GetLevel(*imp)->SetValue(2); // no record: nothing changes
    EXPECT_FLOAT_EQ(CoreAPI::GetDamage(*imp)->Value(), 3.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*imp)->Value(), 8.0f);
}

TEST_F(ImpTest, APushOrADeathFreesTheHeldGripPointAndStartsTheGripReload)
{
    auto push = std::make_shared<Corvel::Elements::Event<>>();
    MeleeAPI::AddPushEvent(*imp, push);
    auto death = std::make_shared<Corvel::Elements::Event<>>();
    LifeAPI::AddDeathEvent(*imp, death);
    auto held = Var<std::shared_ptr<Game::Gameplay::GripPoint>>(nullptr);
    GripAPI::AddGripPoint(*imp, held);
    auto isGrip = Var(false);
    GripAPI::AddIsGrip(*imp, isGrip);
    auto gripReload = std::make_shared<Timer>(2.0f, false);
    GripAPI::AddGripReloadTimer(*imp, gripReload);
    // Both behaviours are present in both cases, as on a full Imp, so a release is also checked
    // not to be disturbed by the other behaviour.
    imp->AddBehaviour(std::make_shared<Game::Gameplay::GripPointBehaviour>());
    imp->AddBehaviour(std::make_shared<Game::Gameplay::ImpPushJumpObjectBehaviour>());
    Step();
    // One point serves both cases. That works because the first case has to free it before the
    // second can grip it again.
    auto point = GameObject::Create("Grip")->AddComponent<Game::Gameplay::GripPoint>();

    struct Case {
        const char* name;
        std::shared_ptr<Corvel::Elements::Event<>> release;
    };
    for (const Case& c : {Case{"push", push}, Case{"death", death}}) {
        SCOPED_TRACE(c.name);
        // The case before ends with this timer running, which would spoil the check that an empty
        // release starts nothing.
        gripReload->StopAndReset();
        c.release->Invoke(); // holding nothing: no timer
        EXPECT_FALSE(gripReload->IsPlaying());

        Game::Core::GripUseCases::Grip(*imp->Source(), point);
        // Set by hand so that the release has a true flag to clear.
        isGrip->SetValue(true);
        // If the grip had not reserved the point, finding it free after the release would prove
        // nothing.
        ASSERT_FALSE(point->IsFree());
        c.release->Invoke();
        EXPECT_TRUE(point->IsFree()); // another Imp may take it
        EXPECT_EQ(held->Value(), nullptr);
        EXPECT_FALSE(isGrip->Value());
        EXPECT_TRUE(gripReload->IsPlaying());
    }
}

TEST_F(ImpTest, TheMeleeHitNeedsTheTargetStrictlyWithinReachInThreeDimensions)
{
    auto dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();
    // The hit is set off by an animation message through this dispatcher, so the test can trigger
    // it directly, with no animator and no timer.
    VisualAPI::AddAnimatorDispatcher(*imp, dispatcher);
    MeleeAPI::AddMeleeAttackDistance(*imp, Var(1.5f));
    CoreAPI::AddDamage(*imp, Var(3.0f));
    imp->AddBehaviour(std::make_shared<Game::Gameplay::MeleeAttackBehaviour>());
    DamageTaker hero("Hero");
    target->SetValue(hero.entity->Source());
    // The behaviour has to be initialised before the first message, or nobody would be listening
    // to the dispatcher.
    Step();

    struct Case {
        Vector3 position;
        bool hit;
    };
    // The reach is 1.5. The third position is 0.5 away along the ground, but with the height the
    // distance is the root of 0.25 + 2.25, about 1.58, which is too far. The last one lies along
    // negative z and shows that the side does not matter.
    const Case cases[] = {
        {{1.4f, 0, 0}, true},
        {{1.5f, 0, 0}, false},       // at the reach exactly
        {{0.5f, 1.5f, 0}, false},    // close along the ground, but above
        {{0, 0, -1.2f}, true},
    };
    for (const auto& c : cases) {
        hero.entity->GameObject()->Transform()->SetPosition(c.position);
        // Cleared for each position, so the count below belongs to this message alone.
        hero.taken.clear();
        dispatcher->ReceiveEvent("meleeAttack");
        // ASSERT rather than EXPECT, because the lines after it index the first entry, which must
        // exist.
        ASSERT_EQ(hero.taken.size(), c.hit ? 1u : 0u) << c.position.x << "," << c.position.y << "," << c.position.z;
        if (c.hit) {
            EXPECT_FLOAT_EQ(hero.taken[0]->Damage, 3.0f);
            EXPECT_EQ(hero.taken[0]->Source, Game::Gameplay::DamageSource::None);
            EXPECT_EQ(hero.taken[0]->Type, Game::Gameplay::DamageType::Default);
        }
    }
    // There is nothing to compare afterwards: the test passes if the message is handled without a
    // target and without a crash.
    target->SetValue(nullptr);
    dispatcher->ReceiveEvent("meleeAttack"); // no target: nothing
}

TEST_F(ImpTest, IsAttackingHoldsWhileTheMeleeTimerRunsThenTheMeleeReloadStarts)
{
    auto melee = std::make_shared<Timer>(0.5f, false);
    MeleeAPI::AddMeleeAttackTimer(*imp, melee);
    auto reload = std::make_shared<Timer>(1.0f, false);
    MeleeAPI::AddMeleeAttackReloadTimer(*imp, reload);
    auto attacking = Var(false);
    WeaponAPI::AddIsAttacking(*imp, attacking);
    // The two behaviours do not know of each other here; they meet in the melee timer. One mirrors
    // its running state into the attack flag, the other starts the reload when it ends.
    imp->AddBehaviour(std::make_shared<Game::Gameplay::MeleeAttackTimerBehaviour>());
    imp->AddBehaviour(std::make_shared<Game::Gameplay::MeleeAttackReloadBehaviour>());
    Step();
    // The flag is up right after the start, with no frame stepped, so it follows the timer's
    // events and is not polled.
    melee->ResetAndStart();
    EXPECT_TRUE(attacking->Value());
    EXPECT_FALSE(reload->IsPlaying());
    // The timer is ticked by hand and not by the engine. The two ticks add up to 0.51 s, past the
    // duration of 0.5, so the check holds whether the timer ends on reaching its duration or on
    // the tick after.
    melee->Tick(0.5f);
    melee->Tick(0.01f);
    EXPECT_FALSE(attacking->Value());
    EXPECT_TRUE(reload->IsPlaying());
}

} // namespace
