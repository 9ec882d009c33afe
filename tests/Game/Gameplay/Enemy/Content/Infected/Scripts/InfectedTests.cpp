/*
 * Exercises one entity, built on a scene object with an animator, through the infected's
 * installer, pose starter, leg injury, scream nodes, height predicates and sounds. The fixture
 * prepares the entity; the tests add the values their subject reads, and Install() supplies the
 * full set where the whole installer is under test. Installed behaviours are initialised by the
 * first step, so values and events have to be on the entity before it. After that the tests raise
 * events, set reactive variables or let time pass, and read the animator, the entity's values or
 * the list of played sounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Math/Random.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AggressiveAPI.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/BodyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Enemy/Content/Infected/Audio/Scripts/CutsceneZombieAudioInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Audio/Scripts/InfectedAudioBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/InfectedInstaller.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Infected_AnimationStarter.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Infected_LegsInjuredBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/HighOrLowerScreamNode.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/IsDestinationReached.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/IsTargetHigher_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Scream/IsTargetLower_Predicate.h"
#include "Game/Gameplay/Enemy/Content/Infected/Scripts/Visual_InfectedInstaller.h"
#include "Game/Gameplay/Enemy/EnemyTestSupport.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Resists/ResistProvider.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Corvel::Objects;
using namespace EnemyTesting;
using Corvel::Entities::IEntity;
using Corvel::Entities::SceneEntity;
using Game::Enemy::InfectedInstaller;
using Game::Enemy::InfectedZombieConfig;
using State = Corvel::Extensions::EntityBehaviourNode::State;

namespace {

class InfectedTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = GameObject::Create("Infected");
        enemy = object->AddComponent<SceneEntity>();
        CoreAPI::AddTransform(*enemy, object->Transform());
        // The Scream clip's length of 1.5 s is what the scream test measures against, so changing
        // it here means changing the step counts there.
        animator = AddAnimator(*object, {{"IdleTypeIndex", INT}, {"RunIndex", INT}, {"IsLegsInjured", BOOL},
                                         {"ScreamHighIndex", INT}, {"ScreamLowIndex", INT}, {"IsScreaming", BOOL},
                                         {"IsScreamHigh", BOOL}, {"IsStunning", BOOL}, {"StunningVariantIndex", INT}},
                               {std::make_shared<Animation::AnimationClip>("Idle", 1.0f, true),
                                std::make_shared<Animation::AnimationClip>("Scream", 1.5f)});
        VisualAPI::AddAnimator(*enemy, animator);
    }

    // The Infected installed as a template lists it, with a level table of three.
    std::shared_ptr<InfectedInstaller> Install() {
        // The agent, the reloading timer, the damage and the target go onto the entity before the
        // installer runs. The level later writes speed, cooldown and damage into these same
        // objects, and the fixture keeps the pointers so that a test can read the results
        // directly.
        agent = object->AddComponent<Nav::NavMeshAgent>();
        AIAPI::AddNavMeshAgent(*enemy, agent);
        WeaponAPI::AddReloadingTimer(*enemy, reloading);
        CoreAPI::AddDamage(*enemy, damage);
        AIAPI::AddTargetEntity(*enemy, Var<std::shared_ptr<IEntity>>(nullptr));
        auto config = std::make_shared<InfectedZombieConfig>();
        // Each record gives hit points, then damage, and level n reads record n - 1: level 1 gives
        // 8 and 2, level 3 gives 16 and 4, and level 4 falls off the end.
        config->LevelConfigs = {{8, 2}, {12, 3}, {16, 4}};
        auto installer = object->AddComponent<InfectedInstaller>();
        installer->_levelBehaviour->SetConfig(config);
        installer->_screamTimer = std::make_shared<Corvel::Elements::Timer>(2.0f, true);
        installer->_entityLifeInstaller->_resistProvider = std::make_shared<Game::Gameplay::ResistProvider>();
        installer->Install(*enemy->Source());
        return installer;
    }

    std::shared_ptr<GameObject> object;
    std::shared_ptr<SceneEntity> enemy;
    std::shared_ptr<Animation::Animator> animator;
    std::shared_ptr<Nav::NavMeshAgent> agent;
    // Starts with 5 s so that the 1 s read after the install proves the duration was replaced.
    std::shared_ptr<Corvel::Elements::Timer> reloading = std::make_shared<Corvel::Elements::Timer>(5.0f, true);
    // Starts at 0, a damage that no level record holds, so a later 2 must have been written by the
    // level.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> damage = Var(0.0f);
};

TEST_F(InfectedTest, TheInstallerKeepsItsOwnValuesAndTheLevelSetsSpeedCooldownDamageAndHitPoints)
{
    auto installer = Install();
    // Both pointers are taken before the first step and compared again after it. Equal values
    // would not be enough, as another installer could have put in a new object with the same
    // content; equal pointers show that the first one stayed.
    const auto stunning = CoreAPI::GetIsStunning(*enemy);
    const auto setMax = LifeAPI::GetSetMaxHitPointAction(*enemy);
    // Stops the test here if the value is absent, because the next check dereferences it.
    ASSERT_TRUE(stunning);
    EXPECT_FALSE(stunning->Value());
    EXPECT_EQ(AggressiveAPI::GetScreamTimer(*enemy), installer->_screamTimer);
    EXPECT_EQ(CoreAPI::GetLevel(*enemy)->Value(), 1);
    EXPECT_EQ(AIAPI::GetIndex(*enemy)->Value(), 0);
    EXPECT_FALSE(AIAPI::GetIsPatrolling(*enemy)->Value());
    EXPECT_TRUE(AIAPI::GetWayPoints(*enemy)->empty());
    EXPECT_TRUE(AIAPI::GetDetectTimer(*enemy)); // the detection installer ran
    EXPECT_TRUE(AIAPI::GetNotifyRadius(*enemy)); // and the alert installer
    EXPECT_TRUE(LifeAPI::GetIsDead(*enemy)); // and the life installer
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());

    Steps(3); // init, then the updater's first ticks
    // The timer may already have moved during the three steps, so the check compares two readings:
    // only the 0.5 s step between them counts.
    const float screamTime = installer->_screamTimer->GetTime();
    Step(0.5f);
    EXPECT_EQ(CoreAPI::GetIsStunning(*enemy), stunning); // the life installer took nothing over
    EXPECT_EQ(LifeAPI::GetSetMaxHitPointAction(*enemy), setMax);
    EXPECT_FLOAT_EQ(installer->_screamTimer->GetTime() - screamTime, 0.5f); // ticked by the entity's update
    // The records in Install() list only hit points and damage, so the speed of 3 here and the
    // cooldown of 1 s below are values the test does not set itself.
    EXPECT_FLOAT_EQ(agent->Speed(), 3.0f);
    EXPECT_FLOAT_EQ(reloading->GetDuration(), 1.0f);
    EXPECT_TRUE(reloading->IsCompleted()); // the first bite needs no wait
    EXPECT_FLOAT_EQ(damage->Value(), 2.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*enemy)->Value(), 8.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*enemy)->Value(), 8.0f);

    // No step follows: setting the level has to apply its record at once. The current hit points
    // move along with the maximum, here from 8 to 16.
    CoreAPI::GetLevel(*enemy)->SetValue(3);
    EXPECT_FLOAT_EQ(damage->Value(), 4.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*enemy)->Value(), 16.0f);
    CoreAPI::GetLevel(*enemy)->SetValue(4); // no record: unchanged
    EXPECT_FLOAT_EQ(damage->Value(), 4.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*enemy)->Value(), 16.0f);
}

// Each case sets IdleTypeIndex before the starter has run. A 3 counts as chosen by the placer and
// stays, whereas 0 counts as not chosen, so the starter's KnockInTheDoor_0 is applied and gives 2.
TEST_F(InfectedTest, APoseChosenByThePlacerStaysAndTheRunCycleIsDrawnOnce)
{
    struct Case {
        int placed;
        InfectedIdleAnimation starter;
        int expected;
    };
    for (const Case& c : {Case{3, InfectedIdleAnimation::EatingOnTheFloor_0, 3},
                          Case{0, InfectedIdleAnimation::KnockInTheDoor_0, 2}}) {
        auto other = GameObject::Create("Other");
        auto entity = other->AddComponent<SceneEntity>();
        auto otherAnimator = AddAnimator(*other, {{"IdleTypeIndex", INT}, {"RunIndex", INT}, {"IsLegsInjured", BOOL}});
        VisualAPI::AddAnimator(*entity, otherAnimator);
        otherAnimator->SetInteger("IdleTypeIndex", c.placed);
        auto starter = std::make_shared<Game::Enemy::Infected_AnimationStarter>();
        starter->SetIdleAnimation(c.starter);
        entity->AddBehaviour(starter);
        // The installer is local to the loop body and so is still alive when Step() initialises
        // what it installed.
        Game::Enemy::Visual_InfectedInstaller visual;
        visual.Install(*entity->Source());
        // The expected run index is drawn first, then the same seed is set again so that the
        // entity's own draw repeats it. This holds only while that draw is the first one made in
        // the step and uses the same range; an earlier draw would shift the sequence.
        Random::InitState(3);
        const int run = Random::Range(0, 2);
        Random::InitState(3);
        Step();
        EXPECT_EQ(otherAnimator->GetInteger("IdleTypeIndex"), c.expected);
        EXPECT_EQ(otherAnimator->GetInteger("RunIndex"), run);
    }
}

// Two destroyed parts are not enough: after the left leg and the head the flag is still off. The
// right leg completes the pair and switches it on within the same Invoke, without another step.
TEST_F(InfectedTest, OnlyBothLegsShotOffSwitchTheLegInjuryOn)
{
    auto destroyed = std::make_shared<Corvel::Elements::Event<Game::Gameplay::BodyType>>();
    BodyAPI::AddBodyTypeDestroyAction(*enemy, destroyed);
    enemy->AddBehaviour(std::make_shared<Game::Enemy::Infected_LegsInjuredBehaviour>());
    Step();
    destroyed->Invoke(Game::Gameplay::BodyType::LeftLeg);
    destroyed->Invoke(Game::Gameplay::BodyType::Head);
    EXPECT_FALSE(animator->GetBool("IsLegsInjured"));
    destroyed->Invoke(Game::Gameplay::BodyType::RightLeg);
    EXPECT_TRUE(animator->GetBool("IsLegsInjured"));
}

TEST_F(InfectedTest, TheScreamWaitsForItsCooldownAndEndsAfterItsClip)
{
    auto timer = std::make_shared<Corvel::Elements::Timer>(2.0f, true);
    AggressiveAPI::AddScreamTimer(*enemy, timer);
    // The arguments are the node's name, whether the scream is the high one, and the number of
    // variants to draw an index from.
    Game::Gameplay::HighOrLowerScreamNode high("High", true, 3);
    Corvel::Entities::Entity bare;
    EXPECT_EQ(high.Run(bare, 0.0f), State::FAILURE); // no animator
    EXPECT_EQ(high.Run(*enemy->Source(), 0.0f), State::FAILURE); // the cooldown runs
    EXPECT_FALSE(animator->GetBool("IsScreaming"));

    // Moving the time to the full 2 s ends the cooldown without stepping, so the steps counted
    // further down begin with the scream itself.
    timer->SetTime(2.0f);
    Random::InitState(5);
    const int index = Random::Range(0, 3);
    Random::InitState(5);
    EXPECT_EQ(high.Run(*enemy->Source(), 0.0f), State::SUCCESS);
    EXPECT_EQ(log->Messages().back(), "Scream");
    EXPECT_EQ(animator->GetInteger("ScreamHighIndex"), index);
    EXPECT_TRUE(animator->GetBool("IsScreaming"));
    EXPECT_TRUE(animator->GetBool("IsScreamHigh"));
    // A successful Run restarts the cooldown by itself: the time goes from 2 back to 0 and the
    // timer plays on.
    EXPECT_FLOAT_EQ(timer->GetTime(), 0.0f);
    EXPECT_TRUE(timer->IsPlaying());
    // One step is 0.02 s. The 10 steps that follow bring the total to 1.6 s, past the end of the
    // clip, and the flag must go off through passing time alone, as the node is not run again.
    Steps(70); // 1.4 s of the 1.5 s clip
    EXPECT_TRUE(animator->GetBool("IsScreaming"));
    Steps(10);
    EXPECT_FALSE(animator->GetBool("IsScreaming"));

    Game::Gameplay::HighOrLowerScreamNode low("Low", false, 1);
    // Both nodes read the one scream timer on the entity, so the high scream also holds back the
    // low one until the time is set to the end again.
    timer->SetTime(2.0f);
    EXPECT_EQ(low.Run(*enemy->Source(), 0.0f), State::SUCCESS);
    EXPECT_FALSE(animator->GetBool("IsScreamHigh"));
    // With a single variant the index can only be 0, so no seed is needed.
    EXPECT_EQ(animator->GetInteger("ScreamLowIndex"), 0);
    EXPECT_TRUE(animator->GetBool("IsScreaming"));
}

TEST_F(InfectedTest, HeightPredicatesCountALevelTargetAsHigherAndNeedATarget)
{
    auto target = Var<std::shared_ptr<IEntity>>(nullptr);
    AIAPI::AddTargetEntity(*enemy, target);
    // The enemy's height of 2 is the reference: targets at 2 and 3 count as higher, one at 1.9 as
    // lower.
    object->Transform()->SetPosition({0, 2, 0});
    Game::Gameplay::IsTargetHigher_Predicate higher;
    Game::Gameplay::IsTargetLower_Predicate lower;
    // Without a target both answers are false, so neither predicate is simply the negation of the
    // other. They are opposites only once a target is set.
    EXPECT_FALSE(higher.Invoke(enemy));
    EXPECT_FALSE(lower.Invoke(enemy));
    DamageTaker hero("Hero");
    target->SetValue(hero.entity);
    struct Case {
        float y;
        bool higher;
    };
    for (const Case& c : {Case{2.0f, true}, Case{3.0f, true}, Case{1.9f, false}}) {
        hero.entity->GameObject()->Transform()->SetPosition({4, c.y, 0});
        EXPECT_EQ(higher.Invoke(enemy), c.higher) << c.y;
        EXPECT_EQ(lower.Invoke(enemy), !c.higher) << c.y;
    }

    Game::Gameplay::IsDestinationReached reached;
    // Having nowhere to go must not count as having arrived, whether the agent itself or just its
    // path is absent.
    EXPECT_FALSE(reached.Invoke(enemy)); // no agent
    auto pathless = object->AddComponent<Nav::NavMeshAgent>();
    AIAPI::AddNavMeshAgent(*enemy, pathless);
    EXPECT_FALSE(reached.Invoke(enemy)); // no path
}

TEST_F(InfectedTest, SoundsFollowDeathHitsTheBiteEventAndTheStartOfAWindUp)
{
    AudioScene audio;
    auto dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();
    VisualAPI::AddAnimatorDispatcher(*enemy, dispatcher);
    Game::Gameplay::CutsceneZombieAudioInstaller cutscene; // the values a zombie without life installer lacks
    cutscene.Install(*enemy->Source());
    // Every list gets one clip with a name of its own. The name of a played sound therefore tells
    // which list it came from, and a random pick within a list has only one outcome.
    auto sounds = JsonSerializer::Read<Game::Gameplay::InfectedAudioBehaviour>(Json::parse(R"({
        "deathList": {"AudioClips": [{"name": "death"}]}, "takeDamageList": {"AudioClips": [{"name": "hurt"}]},
        "attackList": {"AudioClips": [{"name": "bite"}]}, "aggressiveList": {"AudioClips": [{"name": "growl"}]}})"),
                                                                               "audio.json");
    ASSERT_TRUE(sounds);
    enemy->AddBehaviour(sounds);
    Step();

    LifeAPI::GetTakeDamageAction(*enemy)->Invoke(std::make_shared<Game::Gameplay::DamageData>(1.0f, Game::Gameplay::DamageSource::Player, Game::Gameplay::DamageType::Default));
    dispatcher->ReceiveEvent("attack");
    MeleeAPI::GetIsPreparingAttack(*enemy)->SetValue(true);
    MeleeAPI::GetIsPreparingAttack(*enemy)->SetValue(false); // the end of a wind-up plays nothing
    LifeAPI::GetDeathEvent(*enemy)->Invoke();
    // The whole sequence is compared, so order matters and one extra sound, such as a second growl
    // when the wind-up ends, fails the test.
    EXPECT_EQ(AudioScene::Played(), (std::vector<std::string>{"hurt", "bite", "growl", "death"}));
}

} // namespace
