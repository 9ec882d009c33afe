/*
 * Checks what the death of an entity does to the scene objects tied to it: animator parameters, a
 * collider, a pooled object and a particle effect. Every test builds a LifeEntity, adds the
 * behaviour under test and calls Init before it raises anything. Death is then driven either by a
 * damage request that empties the hit points or by invoking the death request or death event by
 * hand. The result is read from the engine component or from the entity's journal.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/PhysicsAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Life/ColliderDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/DeathAnimationBehaviour.h"
#include "Game/Gameplay/Player/Life/PoolDestroyActionBehaviour.h"
#include "Game/Gameplay/Player/Life/PoolVfxDestroyBehaviour.h"
#include "Game/Gameplay/Player/Life/ReturnPoolDeathBehaviour.h"
#include "Game/Gameplay/Player/Life/TakeDamageUseCases.h"
#include "LifeFixture.h"
#include "Support/EngineTest.h"

namespace {

using namespace LifeTesting;
using Game::Gameplay::TakeDamageUseCases;

class DeathReactionTest : public EngineTesting::EngineTest {};

TEST_F(DeathReactionTest, TheAnimatorFollowsTheDeadFlag) {
    LifeEntity target(10);
    auto animator = Engine::GameObject::Create("Body")->AddComponent<Engine::Animation::Animator>();
    using Engine::Animation::AnimatorControllerParameterType;
    // Two parameters and no states are enough, because the test reads parameter values and plays
    // no animation. With no states there is also no transition that could consume the trigger
    // before it is read.
    animator->SetRuntimeAnimatorController(std::make_shared<Engine::Animation::AnimatorController>(
        std::vector<Engine::Animation::AnimatorControllerParameter>{{"Death", AnimatorControllerParameterType::Trigger},
                                                                    {"IsDead", AnimatorControllerParameterType::Bool}},
        std::vector<Engine::Animation::AnimatorState>{}));
    Corvel::Objects::VisualAPI::AddAnimator(*target.entity, animator);
    target.entity->AddBehaviour(std::make_shared<Game::Gameplay::DeathAnimationBehaviour>());
    target.entity->Init();

    // The hit equals the hit points, 10 - 10 = 0, so this single request kills.
    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(10));
    EXPECT_TRUE(animator->GetBool("Death"));
    EXPECT_TRUE(animator->GetBool("IsDead"));
    // Raising the hit points above zero is what revives. The trigger must be cleared along with
    // the flag, or a revived body could still start its death animation.
    target.hp->SetValue(5);
    EXPECT_FALSE(animator->GetBool("Death"));
    EXPECT_FALSE(animator->GetBool("IsDead"));
}

TEST_F(DeathReactionTest, TheColliderIsOffAfterDeathAndOnAgainWhenEnabled) {
    LifeEntity target(10);
    auto collider = Engine::GameObject::Create("Body")->AddComponent<Engine::Physics::BoxCollider>();
    Corvel::Objects::PhysicsAPI::AddCollider(*target.entity, collider);
    target.entity->AddBehaviour(std::make_shared<Game::Gameplay::ColliderDeathBehaviour>());
    target.entity->Init();

    TakeDamageUseCases::TryTakeDamage(target.entity, Damage(10));
    EXPECT_FALSE(collider->Enabled());
    // Enabling restores the collider although the hit points are still 0: nothing has healed the
    // entity here.
    target.entity->Enable();
    EXPECT_TRUE(collider->Enabled());

    target.entity->Dispose();
    // The collider was switched on again above, so a subscription that outlived Dispose would show
    // up here by switching it off.
    target.deathAction->Invoke();
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(DeathReactionTest, PoolReturnsOnTheDeathRequestOrTheDeathEvent) {
    for (bool onRequest : {true, false}) {
        // The fixture's own behaviours are left out, so the death request and the death event are
        // raised by nothing but the test.
        LifeEntity target(10, "Target", false);
        auto object = Engine::GameObject::Create("Zombie");
        Corvel::Objects::CoreAPI::AddTransform(*target.entity, object->Transform());
        if (onRequest)
            target.entity->AddBehaviour(std::make_shared<Game::Gameplay::PoolDestroyActionBehaviour>());
        else
            target.entity->AddBehaviour(std::make_shared<Game::Gameplay::ReturnPoolDeathBehaviour>());
        target.entity->Init();

        (onRequest ? target.deathEvent : target.deathAction)->Invoke();
        // The signal the behaviour does not listen to is raised first and must leave the object
        // active. The other one must then switch it off.
        EXPECT_TRUE(object->ActiveSelf()) << onRequest;
        (onRequest ? target.deathAction : target.deathEvent)->Invoke();
        // Not made by the pool: the pool only parks it.
        EXPECT_FALSE(object->ActiveSelf()) << onRequest;
    }
}

TEST_F(DeathReactionTest, StoppedParticlesEndTheEffectEntity) {
    auto object = Engine::GameObject::Create("Effect");
    object->AddComponent<Engine::Rendering::ParticleSystem>();
    auto particles = object->AddComponent<Game::Gameplay::ParticleComponent>();

    LifeEntity effect(1, "Effect", false);
    effect.entity->AddBehaviour(std::make_shared<Game::Gameplay::PoolVfxDestroyBehaviour>(particles));
    effect.entity->Init();
    effect.Journal();
    particles->OnStopped.Invoke();
    // The behaviour raises the death request alone. A deathEvent entry would also have been
    // recorded, so its absence is part of the check.
    EXPECT_EQ(effect.journal, (std::vector<std::string>{"deathAction"}));
    EXPECT_TRUE(log->Contains("On particle stop"));

    // Without a death request it only logs.
    Corvel::Entities::Entity bare("Bare");
    bare.AddBehaviour(std::make_shared<Game::Gameplay::PoolVfxDestroyBehaviour>(particles));
    bare.Init();
    particles->OnStopped.Invoke();
    // Both behaviours listen to the same particles, so this second stop reaches both entities. The
    // journal grows from one entry to two through the first, while the bare one must get by
    // without throwing.
    EXPECT_EQ(effect.journal.size(), 2u);
}

} // namespace
