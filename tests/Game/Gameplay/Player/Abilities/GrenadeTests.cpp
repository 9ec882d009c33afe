/*
 * Tests the grenade ability from the request to the explosion, and the functions that copy a
 * thrower's numbers to what it throws. The fixture assembles a hero by hand: scene objects and
 * entity values first, then the installers, then one step to start it. From there a test either
 * drives the whole throw through the ability action, the animator dispatcher and fixed steps of
 * 0.02 s, or calls GrenadeUseCases directly. Grenades come from the object pool under the
 * prototype's key, which is how the tests see that one was made or returned. The last test loads
 * the ability templates themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AbilityAssetFixture.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Animation/LimbSolver2D.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Pool/ObjectPool.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Abilities/GrenadeAbilityInstaller.h"
#include "Game/Gameplay/Player/Abilities/GrenadeUseCases.h"
#include "Game/Gameplay/Player/Abilities/HeroAbilityInstaller.h"
#include "Game/Gameplay/Player/Abilities/HeroRomanInstaller.h"
#include "Game/Gameplay/Player/Abilities/ThrowGrenadeBehaviour.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace {

using namespace AbilityTesting;
using namespace Corvel::Objects;
using Engine::Vector3;
using Game::Gameplay::GrenadeUseCases;

// Roman: the shared ability values, the grenade ability with force 10 and angle 30, a throw clip
// of 1 s, grenade damage 100 and radius 3.
class GrenadeTest : public AbilityAssetTest {
protected:
    // The order matters: the installers run on a hero that already holds its visual, solver,
    // dispatcher, animator and radius values, and the grenade damage and reload time are set
    // afterwards because nothing here adds them earlier. Calling it again replaces the members
    // with a new prototype and hero.
    void MakeHero(float facing = 1.0f) {
        prototype = Prototype("Grenade");
        hero = Corvel::Entities::SceneEntity::Instantiate("Roman");
        auto object = hero->GameObject();
        auto visual = Engine::GameObject::Create("Visual");
        visual->Transform()->SetParent(object->Transform(), false);
        // Facing is expressed as the x scale of the visual, 1 for right and -1 for left; the
        // launch direction is later derived from it.
        visual->Transform()->SetLocalScale({facing, 1.0f, 1.0f});
        auto hand = Engine::GameObject::Create("Hand");
        // The hand hangs on the hero's root, not on the mirrored visual, so the launch point does
        // not flip with the facing.
        hand->Transform()->SetParent(object->Transform(), false);
        hand->Transform()->SetLocalPosition({0.5f, 1.5f, 0.0f});
        solver = object->AddComponent<Engine::Animation::LimbSolver2D>();
        dispatcher = object->AddComponent<Game::Gameplay::AnimatorDispatcher>();
        animator = visual->AddComponent<Engine::Animation::Animator>();
        // One bool parameter and no states are enough here, because the tests just read the flag
        // back.
        animator->SetRuntimeAnimatorController(std::make_shared<Engine::Animation::AnimatorController>(
            std::vector<Engine::Animation::AnimatorControllerParameter>{{"IsUseAbility", Engine::Animation::AnimatorControllerParameterType::Bool}},
            std::vector<Engine::Animation::AnimatorState>{}));

        CoreAPI::AddVisualTransform(*hero, visual->Transform());
        VisualAPI::AddLeftHandLimbSolver(*hero, solver);
        VisualAPI::AddAnimatorDispatcher(*hero, dispatcher);
        VisualAPI::AddAnimator(*hero, animator);
        AbilitiyAPI::AddAbilityRadius(*hero, std::make_shared<Corvel::Elements::ReactiveFloat>(3.0f));
        Game::Gameplay::HeroAbilityInstaller().Install(*hero);

        auto grenade = std::make_shared<Game::Gameplay::GrenadeAbilityInstaller>();
        grenade->_grenadeLaunchPoint = hand->Transform();
        grenade->_grenadePrefab = prototype;
        grenade->_grenadeLaunchForce = 10.0f;
        grenade->_grenadeLaunchAngle = 30.0f;
        grenade->_throwGrenadeBehaviour = std::make_shared<Game::Gameplay::ThrowGrenadeBehaviour>();
        grenade->_throwGrenadeBehaviour->_clip = std::make_shared<Engine::Animation::AnimationClip>("Throw", 1.0f);
        Game::Gameplay::HeroRomanInstaller roman;
        roman._grenadeAbilityInstaller = grenade;
        roman.Install(*hero);
        AbilitiyAPI::GetGrenadeDamage(*hero)->SetValue(100.0f);
        AbilitiyAPI::GetAbilityReloadTime(*hero)->SetValue(5.0f);
        Step();  // the hero starts
    }

    // Counts the grenades the pool has created from this hero's prototype, whether in flight or
    // returned.
    int Made() const { return Engine::Runtime::GetService<Engine::ObjectPool>()->MadeCount(prototype->GameObject().get()); }
    int Parked() const { return Engine::Runtime::GetService<Engine::ObjectPool>()->ParkedCount(prototype->GameObject().get()); }

    std::shared_ptr<Corvel::Entities::SceneEntity> prototype;
    std::shared_ptr<Corvel::Entities::SceneEntity> hero;
    std::shared_ptr<Engine::Animation::LimbSolver2D> solver;
    std::shared_ptr<Game::Gameplay::AnimatorDispatcher> dispatcher;
    std::shared_ptr<Engine::Animation::Animator> animator;
};

TEST_F(GrenadeTest, TheThrowRunsItsSequenceInTimerTicksAndTheGrenadeExplodesOnItsFuse) {
    MakeHero();
    std::vector<float> hits;
    Victim("Zombie", {0.0f, -10.0f, 0.0f}, hits);
    // Set before the release, because the grenade takes a copy of the radius when it is thrown; a
    // change after that would not reach it.
    AbilitiyAPI::GetAbilityRadius(*hero)->SetValue(100.0f);  // wherever the grenade has fallen to
    const auto abilityTimer = AbilitiyAPI::GetAbilityTimer(*hero);
    const auto cooldown = AbilitiyAPI::GetAbilityReloadTimer(*hero);
    const auto isUsing = AbilitiyAPI::GetIsUseAbility(*hero);
    // Fits the 1 s clip plus 0.2 s for the hand to let go and 0.2 s to take hold again.
    EXPECT_FLOAT_EQ(abilityTimer->GetDuration(), 1.4f);

    AbilitiyAPI::GetAbilityAction(*hero)->Invoke();
    EXPECT_TRUE(abilityTimer->IsPlaying());
    // The request starts the timer at once, but the ability counts as in use only after the hand
    // has let go.
    EXPECT_FALSE(isUsing->Value());
    // 0.2 s is 10 steps of 0.02 s; the eleventh lets the timer complete.
    Steps(11);  // the hand lets go over 0.2 s
    EXPECT_FLOAT_EQ(solver->Weight(), 0.0f);
    EXPECT_TRUE(isUsing->Value());
    EXPECT_TRUE(animator->GetBool("IsUseAbility"));
    EXPECT_FALSE(cooldown->IsPlaying());  // the cooldown starts at the release

    // Stands in for the animation event in the clip. The grenade is made here, at step 11, so both
    // the cooldown and the fuse count from this point.
    dispatcher->ReceiveEvent("throwGrenade");
    EXPECT_EQ(Made(), 1);
    EXPECT_TRUE(cooldown->IsPlaying());
    Steps(11);
    EXPECT_FLOAT_EQ(solver->Weight(), 1.0f);

    // The two runs of 11 steps so far. The cap of 200 turns a flag that stays set into a failed
    // check instead of an endless loop.
    int ticks = 22;
    while (isUsing->Value() && ticks < 200) {
        Step();
        ++ticks;
    }
    // 1.4 s of ticks, then the completing one.
    EXPECT_GE(ticks, 71);
    EXPECT_LE(ticks, 72);
    EXPECT_FALSE(animator->GetBool("IsUseAbility"));

    EXPECT_TRUE(hits.empty());
    // Brings the count since the release to 101 whatever the loop used: with ticks at 71, 60 have
    // passed and 41 remain.
    Steps(101 - (ticks - 11));  // the 2 s fuse from the release has run out; it completes on the next tick
    EXPECT_TRUE(hits.empty());
    Step();
    EXPECT_EQ(hits, (std::vector<float>{100.0f}));
    // After exploding, the grenade goes back to the pool.
    EXPECT_EQ(Parked(), 1);
}

TEST_F(GrenadeTest, ARequestWhileTheAbilityCannotBeUsedStartsNothing) {
    MakeHero();
    // One condition that returns false is enough to block the ability.
    AbilitiyAPI::GetCanUseAbility(*hero)->Append([] { return false; });
    AbilitiyAPI::GetAbilityAction(*hero)->Invoke();
    // 0.4 s, twice what the hand needs to let go, so a start that was merely delayed would show up
    // in the solver weight.
    Steps(20);
    EXPECT_FALSE(AbilitiyAPI::GetAbilityTimer(*hero)->IsPlaying());
    EXPECT_FLOAT_EQ(solver->Weight(), 1.0f);
    EXPECT_FALSE(AbilitiyAPI::GetIsUseAbility(*hero)->Value());
}

// Calls Throw and TrySetupStats directly, without the ability sequence, so the launch can be read
// before any step applies gravity.
TEST_F(GrenadeTest, TheLaunchFollowsTheFacingAndTheStatsAreCopied) {
    struct Case { float facing; Vector3 velocity; Vector3 spin; };
    // Force 10 at 30 degrees gives about 8.66 along x and 5 along y; facing left negates x and the
    // spin, while y stays the same.
    const float c = std::cos(30.0f * 3.14159265f / 180.0f), s = 0.5f;
    for (const Case& test : {Case{1.0f, {10 * c, 10 * s, 0}, {0, 0, -10}}, Case{-1.0f, {-10 * c, 10 * s, 0}, {0, 0, 10}}}) {
        MakeHero(test.facing);
        const auto grenade = GrenadeUseCases::Throw(*hero);
        ASSERT_TRUE(grenade);
        const auto body = PhysicsAPI::GetRigidbody(*grenade);
        // Compares by distance because the cosine here and the one in the launch code may round
        // differently.
        EXPECT_TRUE((body->Velocity() - test.velocity).Magnitude() < 1e-4f) << test.facing;
        EXPECT_TRUE((body->AngularVelocity() - test.spin).Magnitude() < 1e-4f) << test.facing;
        // The trail has to start without points, or it would draw a line from wherever the grenade
        // was before.
        EXPECT_EQ(VisualAPI::GetTrailRenderer(*grenade)->PositionCount(), 0);

        GrenadeUseCases::TrySetupStats(*hero, *grenade);
        EXPECT_FLOAT_EQ(CoreAPI::GetDamage(*grenade)->Value(), 100.0f);
        EXPECT_FLOAT_EQ(AbilitiyAPI::GetExplosionRadius(*grenade)->Value(), 3.0f);
        AbilitiyAPI::GetGrenadeDamage(*hero)->SetValue(7.0f);  // copied, not shared
        EXPECT_FLOAT_EQ(CoreAPI::GetDamage(*grenade)->Value(), 100.0f);
        EXPECT_NE(CoreAPI::GetDamage(*grenade), AbilitiyAPI::GetGrenadeDamage(*hero));
    }
}

TEST_F(GrenadeTest, TheMolotovNumbersAreCopiedAndTheDurationRestartsTheLifeTimer) {
    Corvel::Entities::Entity felix("Felix"), puddle("Puddle"), bare("Bare");
    const int keys[] = {AbilitiyAPI::MolotovDamage, AbilitiyAPI::MolotovDuration, AbilitiyAPI::BurnDamage, AbilitiyAPI::BurnDuration};
    // Gives the four keys the values 5, 6, 7 and 8 in the order of the array, so a number copied
    // to the wrong key is noticed.
    for (int i = 0; i < 4; ++i) {
        felix.AddValue(keys[i], std::make_shared<Corvel::Elements::ReactiveFloat>(static_cast<float>(5 + i)));
        puddle.AddValue(keys[i], std::make_shared<Corvel::Elements::ReactiveFloat>(0.0f));
    }
    auto lifeTimer = std::make_shared<Corvel::Elements::Timer>(1.0f, false);
    LifeAPI::AddLifeTimer(puddle, lifeTimer);
    lifeTimer->Start();
    // Puts the timer halfway through its old duration, so that a restart can be told from a mere
    // change of duration.
    lifeTimer->Tick(0.5f);

    GrenadeUseCases::TrySetupStatsMolotov(felix, puddle);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(puddle.GetValue<Corvel::Elements::IReactiveVariable<float>>(keys[i])->Value(), static_cast<float>(5 + i));
        // Equal values in different objects: a shared variable would let a later change on Felix
        // alter a burning puddle.
        EXPECT_NE(puddle.GetValue<Engine::Object>(keys[i]), felix.GetValue<Engine::Object>(keys[i]));
    }
    // 6 is MolotovDuration, the second key, which becomes the length of the puddle's life.
    EXPECT_FLOAT_EQ(lifeTimer->GetDuration(), 6.0f);
    EXPECT_FLOAT_EQ(lifeTimer->GetTime(), 0.0f);
    EXPECT_TRUE(lifeTimer->IsPlaying());

    GrenadeUseCases::TrySetupStatsMolotov(bare, puddle);  // a thrower without the numbers copies nothing
    EXPECT_FLOAT_EQ(AbilitiyAPI::GetMolotovDamage(puddle)->Value(), 5.0f);
}

TEST_F(GrenadeTest, EveryAbilityTemplateLoadsAndMakesItsEntity) {
    for (const char* name : {"Grenade", "MolotovProjectile", "FirePuddle", "BurnVfx", "ElectricFieldVfx", "ElectricSparkVfx"}) {
        const auto asset = Template(name);
        ASSERT_TRUE(asset) << name;
        const auto object = asset->Instantiate();
        ASSERT_TRUE(object) << name;
        Step();
        // A template without a SceneEntity is accepted too; for that one, loading, instantiating
        // and a step without logged errors are the whole check.
        if (const auto scene = object->GetComponent<Corvel::Entities::SceneEntity>()) {
            EXPECT_TRUE(scene->Initialized()) << name;
        }
    }
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error), std::vector<std::string>{});
}

} // namespace
