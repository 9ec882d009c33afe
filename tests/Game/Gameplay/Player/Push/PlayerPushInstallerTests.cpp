/*
 * Installs the push on a hero entity and follows a push from start to end. PushAction is invoked
 * with a velocity, the hero's velocities and IsPushing change, the animator trigger is set, and
 * the push timer later clears IsPushing. Time passes only through the entity's update event, which
 * ticks that timer. Each test calls Install first, because the entity is empty until then.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/MeleeAttack/IsPushingCondition.h"
#include "Game/Gameplay/Player/Push/PlayerPushBehaviour.h"
#include "Game/Gameplay/Player/Push/PlayerPushInstaller.h"
#include "Game/Gameplay/Player/Push/PlayerPushedBackAnimationBehaviour.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

using namespace Corvel::Objects;
using Engine::Vector3;
using Game::Core::Player::PlayerPushInstaller;
using Game::Gameplay::TimerEntityInstaller;

namespace {

// The vertical velocity starts at -3, a falling hero, so both an overwritten and an untouched
// value can be told from zero. The animator and timer pointers stay null until Install runs.
class PlayerPushInstallerTest : public EngineTesting::EngineTest {
protected:
    // A hero with the movement values the push writes, installed with a 0.5 s push timer ticked by
    // the entity and the given conditions.
    void Install(Game::Gameplay::AndExpressionInstaller::ConditionList conditions = {}) {
        // The two velocities and the animator are added before the installer runs, which puts them
        // at the front of the entity's values.
        CoreAPI::AddLateralVelocity(hero, lateral);
        CoreAPI::AddVerticalVelocity(hero, vertical);
        animator = Engine::GameObject::Create("Visual")->AddComponent<Engine::Animation::Animator>();
        animator->SetRuntimeAnimatorController(std::make_shared<Engine::Animation::AnimatorController>(
            std::vector<Engine::Animation::AnimatorControllerParameter>{
                {"PushedBack", Engine::Animation::AnimatorControllerParameterType::Trigger}},
            std::vector<Engine::Animation::AnimatorState>{}));
        VisualAPI::AddAnimator(hero, animator);
        // The fixture keeps the same timer that it hands to the installer, so a test can check its
        // identity and whether it is playing.
        timer = std::make_shared<Corvel::Elements::Timer>(0.5f, false);
        PlayerPushInstaller installer;
        installer.SetPushTimerInstaller(std::make_shared<TimerEntityInstaller>(timer, TimerEntityInstaller::UpdateMode::UPDATE));
        installer.SetCanPush(std::make_shared<Game::Gameplay::AndExpressionInstaller>(std::move(conditions)));
        installer.Install(hero);
        // Init and Enable follow the installer, so that they reach the behaviours it has added.
        hero.Init();
        hero.Enable();
    }

    Corvel::Entities::Entity hero;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<Vector3>> lateral = std::make_shared<Corvel::Elements::ReactiveVariable<Vector3>>();
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> vertical = std::make_shared<Corvel::Elements::ReactiveVariable<float>>(-3.0f);
    std::shared_ptr<Engine::Animation::Animator> animator;
    std::shared_ptr<Corvel::Elements::Timer> timer;
};

} // namespace

TEST_F(PlayerPushInstallerTest, TheInstallerAddsTheValuesInOrderThenTheTwoBehaviours)
{
    Install();
    std::vector<int> keys;
    // The expected order is the order of adding: three values from the fixture, then five from the
    // installer.
    for (const auto& [key, value] : hero.Values()) keys.push_back(key);
    const std::vector<int> expected{CoreAPI::LateralVelocity, CoreAPI::VerticalVelocity, VisualAPI::Animator,
                                    MeleeAPI::PushAction,     MeleeAPI::PushEvent,        MeleeAPI::PushTimer,
                                    MeleeAPI::CanPush,        MeleeAPI::IsPushing};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(MeleeAPI::GetPushTimer(hero), timer);
    // Stops the test on a missing condition, since the next line dereferences it.
    ASSERT_NE(MeleeAPI::GetCanPush(hero), nullptr);
    EXPECT_TRUE(MeleeAPI::GetCanPush(hero)->Invoke()); // no conditions: true
    EXPECT_FALSE(MeleeAPI::GetIsPushing(hero)->Value());

    std::vector<bool> roles;
    for (const auto& behaviour : hero.Behaviours()) {
        // Two flags per behaviour: is it the push, is it the animation. The expected true, false,
        // false, true fixes both order and count, as a third behaviour would add two more entries.
        roles.push_back(std::dynamic_pointer_cast<Game::Core::Player::PlayerPushBehaviour>(behaviour) != nullptr);
        roles.push_back(std::dynamic_pointer_cast<Game::Core::Player::PlayerPushedBackAnimationBehaviour>(behaviour) != nullptr);
    }
    EXPECT_EQ(roles, (std::vector<bool>{true, false, false, true}));
}

TEST_F(PlayerPushInstallerTest, AnAcceptedPushFlingsTheHeroUntilTheTimerEnds)
{
    Install();
    // The vector becomes the lateral velocity unscaled, and the fall of -3 is replaced by an
    // upward 1.
    MeleeAPI::GetPushAction(hero)->Invoke({3, 0, 0});
    EXPECT_EQ(lateral->Value(), (Vector3{3, 0, 0}));
    EXPECT_FLOAT_EQ(vertical->Value(), 1.0f);
    EXPECT_TRUE(MeleeAPI::GetIsPushing(hero)->Value());
    EXPECT_TRUE(log->Contains("Push event. Launch animation"));
    EXPECT_TRUE(animator->GetBool("PushedBack"));

    hero.OnUpdate().Invoke(0.3f);
    MeleeAPI::GetPushAction(hero)->Invoke({-2, 0, 0}); // restarts the timer
    // Counting began again at the second push: 0.3 now and 0.55 after the next update, which fills
    // the 0.5 s without yet ending the push.
    hero.OnUpdate().Invoke(0.3f);
    EXPECT_TRUE(MeleeAPI::GetIsPushing(hero)->Value());
    hero.OnUpdate().Invoke(0.25f);
    hero.OnUpdate().Invoke(0.01f); // the tick after the run is full completes it
    EXPECT_FALSE(MeleeAPI::GetIsPushing(hero)->Value());
    // The end of the timer clears the flag but not the motion: the velocity of the second push is
    // still there.
    EXPECT_EQ(lateral->Value(), (Vector3{-2, 0, 0}));
}

TEST_F(PlayerPushInstallerTest, APushWhilePushingIsNotAllowedChangesNothing)
{
    auto notPushing = std::make_shared<Game::Gameplay::IsPushingCondition>();
    // Turns the condition into "is not pushing", which refuses a push during a push. The test
    // above installs no conditions, and there the second push is accepted.
    notPushing->SetInverted(true);
    Install({notPushing});
    // Set by hand and not through a push, so the velocities, timer and log still have their
    // starting state and any effect of the refused push would show.
    MeleeAPI::GetIsPushing(hero)->SetValue(true);
    MeleeAPI::GetPushAction(hero)->Invoke({3, 0, 0});
    EXPECT_EQ(lateral->Value(), (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(vertical->Value(), -3.0f);
    EXPECT_FALSE(timer->IsPlaying());
    EXPECT_FALSE(log->Contains("Push event. Launch animation"));
}
