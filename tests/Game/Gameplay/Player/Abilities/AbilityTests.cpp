/*
 * Tests the timing rules of abilities and effects without running engine frames: timers are ticked
 * and effects updated by hand with chosen time steps. The first test follows how the reload stat,
 * its timer and the usage flag drive the ready conditions and the animator. The other two attach
 * effects to a bare entity and watch when they signal and when the entity drops them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Abilities/AbilityReloadCondition.h"
#include "Game/Gameplay/Player/Abilities/EffectControlBehaviour.h"
#include "Game/Gameplay/Player/Abilities/HeroAbilityInstaller.h"
#include "Game/Gameplay/Player/Abilities/HeroLisaInstaller.h"
#include "Game/Gameplay/Player/Abilities/NotUseAbilityCondition.h"
#include "Game/Gameplay/Player/Abilities/PeriodEffectBehaviour.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/EngineTest.h"

namespace {

using namespace Corvel::Objects;

// Counts its seconds; a flag on the entity stands for the effect's own state.
struct CountingEffect : Game::Gameplay::PeriodEffectBehaviour {
    explicit CountingEffect(int& seconds) : seconds(&seconds) {}
    void OnSecondPassed() override { ++*seconds; }
    // Points to a counter owned by the test, so the tally outlives the effect and several effects
    // can share it.
    int* seconds;
};

class AbilityTest : public EngineTesting::EngineTest {};

TEST_F(AbilityTest, TheCooldownFollowsItsStatAndReadsFinished) {
    Corvel::Entities::Entity hero{"Roman"};
    Game::Gameplay::HeroAbilityInstaller installer;
    installer.Install(hero);
    auto animator = Engine::GameObject::Create("Gun")->AddComponent<Engine::Animation::Animator>();
    // One bool parameter and no states are enough to read "IsUseAbility" back from the animator.
    animator->SetRuntimeAnimatorController(std::make_shared<Engine::Animation::AnimatorController>(
        std::vector<Engine::Animation::AnimatorControllerParameter>{{"IsUseAbility", Engine::Animation::AnimatorControllerParameterType::Bool}},
        std::vector<Engine::Animation::AnimatorState>{}));
    WeaponAPI::AddGunAnimator(hero, animator);
    hero.Init();

    const auto timer = AbilitiyAPI::GetAbilityReloadTimer(hero);
    const auto ready = Game::Gameplay::AbilityReloadCondition().Create(hero);
    ASSERT_TRUE(timer && AbilitiyAPI::GetAbilityAction(hero) && AbilitiyAPI::GetCanUseAbility(hero) && AbilitiyAPI::GetAbilityTimer(hero));
    timer->SetDuration(5);
    timer->ResetAndStart();
    timer->Tick(1);
    EXPECT_FALSE(ready());
    // A new stat value sets the duration to 12 and moves the time to 12 too, so the running
    // cooldown jumps to its end instead of going on from 1 of 12.
    AbilitiyAPI::GetAbilityReloadTime(hero)->SetValue(12);
    EXPECT_FLOAT_EQ(timer->GetDuration(), 12);
    EXPECT_FLOAT_EQ(timer->GetTime(), 12);
    timer->Tick(0.02f);  // the completing tick stops it
    EXPECT_TRUE(ready());

    timer->ResetAndStart();
    timer->Tick(2);
    // An equal value raises no change, so the timer keeps its 2 seconds; a notification would have
    // moved it to 12.
    AbilitiyAPI::GetAbilityReloadTime(hero)->SetValue(12);  // the same value: no change
    EXPECT_FLOAT_EQ(timer->GetTime(), 2);

    const auto notUsing = Game::Gameplay::NotUseAbilityCondition().Create(hero);
    EXPECT_TRUE(notUsing());
    // One flag has two readers: the condition turns false and the animator parameter becomes true.
    AbilitiyAPI::GetIsUseAbility(hero)->SetValue(true);
    EXPECT_FALSE(notUsing());
    EXPECT_TRUE(animator->GetBool("IsUseAbility"));

    Corvel::Entities::Entity lisa{"Lisa"};
    Game::Gameplay::HeroLisaInstaller().Install(lisa);
    EXPECT_EQ(CoreAPI::GetID(lisa)->Value(), "Lisa_UpgradesList");
}

TEST_F(AbilityTest, AnEffectSignalsEachSecondOfTickingAndEndsWithItsTimer) {
    Corvel::Entities::Entity enemy{"Enemy"};
    enemy.Init();
    int seconds = 0;
    auto effect = std::make_shared<CountingEffect>(seconds);
    enemy.AddBehaviour(effect);  // initialised at once
    effect->ConstructTimer(0.5f);
    // Refreshed every physics step, it still signals once per second of ticking.
    for (int i = 0; i < 160; ++i) {  // 3.2 s
        effect->OnUpdate(enemy, 0.02f);
        // Renews the 0.5 s duration after each step; without it the effect would end after about
        // 25 steps. The progress towards the next second has to survive the renewal, or 3.2 s
        // would not give 3 signals.
        effect->UpdateTime(0.5f);
    }
    EXPECT_EQ(seconds, 3);
    EXPECT_TRUE(enemy.HasBehaviour(effect));
    for (int i = 0; i < 26; ++i) effect->OnUpdate(enemy, 0.02f);  // 0.5 s, then the completing tick
    EXPECT_FALSE(enemy.HasBehaviour(effect));
}

TEST_F(AbilityTest, DeathDeletesEveryEffect) {
    Corvel::Entities::Entity enemy{"Enemy"};
    auto isDead = std::make_shared<Corvel::Elements::ReactiveBool>();
    LifeAPI::AddIsDead(enemy, isDead);
    // Added before Init together with the flag it reacts to. It removes the effects on death but
    // stays on the entity itself.
    enemy.AddBehaviour(std::make_shared<Game::Gameplay::EffectControlBehaviour>());
    enemy.Init();
    int seconds = 0;
    for (int i = 0; i < 2; ++i) {
        auto effect = std::make_shared<CountingEffect>(seconds);
        enemy.AddBehaviour(effect);
        // Five seconds that are never ticked, so the effects can only disappear through the death
        // flag.
        effect->ConstructTimer(5);
    }
    // The two effects and the control behaviour make three; after death the control behaviour is
    // the one left.
    EXPECT_EQ(enemy.Behaviours().Count(), 3u);
    isDead->SetValue(true);
    EXPECT_EQ(enemy.Behaviours().Count(), 1u);
}

} // namespace
