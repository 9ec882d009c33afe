/*
 * Checks the kick from request to push: a hero entity is wired with an animator, timers,
 * conditions and KickBehaviour, then driven by hand through its events and timer ticks. A request
 * on kickRequest starts the kick and its timer, while the push itself is set off by the "kick"
 * event arriving through the dispatcher. Target objects stand in the physics scene and record the
 * pushes that reach them. The last test calls PushUseCases directly and needs no kick at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/MeleeAttack/KickBehaviour.h"
#include "Game/Gameplay/Player/MeleeAttack/KickReloadCondition.h"
#include "Game/Gameplay/Player/MeleeAttack/NotKickingCondition.h"
#include "Game/Gameplay/Player/MeleeAttack/PushUseCases.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

namespace {

using namespace Corvel::Objects;
using Engine::Vector3;

// A scene entity with a box collider at `position` that records the pushes it is asked for.
struct Target {
    // Member initialisers have already run here, so object and push exist before the body uses
    // them.
    Target(const std::string& name, Vector3 position) {
        object->SetName(name);
        object->Transform()->SetPosition(position);
        object->AddComponent<Engine::Physics::BoxCollider>();
        entity = object->AddComponent<Corvel::Entities::SceneEntity>();
        CoreAPI::AddTransform(*entity, object->Transform());
        MeleeAPI::AddPushAction(*entity, push);
        // The handler keeps this, so a Target has to stay where it was built; a copy would share
        // the event but the pushes would still land in the first one's vector.
        push->Subscribe([this](Vector3 v) { pushes.push_back(v); });
    }
    std::shared_ptr<Engine::GameObject> object = Engine::GameObject::Create("Target");
    std::shared_ptr<Corvel::Entities::SceneEntity> entity;
    std::shared_ptr<Corvel::Elements::Event<Vector3>> push = std::make_shared<Corvel::Elements::Event<Vector3>>();
    std::vector<Vector3> pushes;
};

class KickTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto heroObject = Engine::GameObject::Create("Hero");
        dispatcher = heroObject->AddComponent<Game::Gameplay::AnimatorDispatcher>();
        animator = heroObject->AddComponent<Engine::Animation::Animator>();
        // One trigger and no states are enough: the tests only read the trigger back with GetBool,
        // and no animation has to play.
        animator->SetRuntimeAnimatorController(std::make_shared<Engine::Animation::AnimatorController>(
            std::vector<Engine::Animation::AnimatorControllerParameter>{{"Kick", Engine::Animation::AnimatorControllerParameterType::Trigger}},
            std::vector<Engine::Animation::AnimatorState>{}));
        VisualAPI::AddAnimatorDispatcher(hero, dispatcher);
        VisualAPI::AddAnimator(hero, animator);
        MeleeAPI::AddMeleeAttackAction(hero, kickRequest);
        MeleeAPI::AddIsKicking(hero, isKicking);
        MeleeAPI::AddCanKick(hero, canKick);
        // Built without a duration; the behaviour gives it the length of the clip, 0.8 s.
        MeleeAPI::AddMeleeAttackTimer(hero, kickTimer);
        MeleeAPI::AddMeleeAttackReloadTimer(hero, cooldown);
        MeleeAPI::AddKickPoint(hero, heroObject->Transform());
        MeleeAPI::AddKickRadius(hero, std::make_shared<Corvel::Elements::ReactiveFloat>(1.5f));
        MeleeAPI::AddKickForce(hero, std::make_shared<Corvel::Elements::ReactiveFloat>(4.0f));
        // -1 has every bit set, so no layer is filtered out and only distance decides who is
        // kicked.
        MeleeAPI::AddKickMask(hero, std::make_shared<Corvel::Elements::ReactiveVariable<Engine::LayerMask>>(Engine::LayerMask(-1)));
        // This is the only condition in the fixture. The cooldown is not part of canKick here,
        // which is why the first test evaluates KickReloadCondition by itself.
        canKick->Append(Game::Gameplay::NotKickingCondition().Create(hero));
        hero.AddBehaviour(std::make_shared<Game::Gameplay::KickBehaviour>(std::make_shared<Engine::Animation::AnimationClip>("Kick", 0.8f)));
        // Init comes last, once all the values and the behaviour are on the hero.
        hero.Init();
    }

    Corvel::Entities::Entity hero{"Hero"};
    std::shared_ptr<Game::Gameplay::AnimatorDispatcher> dispatcher;
    std::shared_ptr<Engine::Animation::Animator> animator;
    std::shared_ptr<Corvel::Elements::Event<>> kickRequest = std::make_shared<Corvel::Elements::Event<>>();
    std::shared_ptr<Corvel::Elements::ReactiveBool> isKicking = std::make_shared<Corvel::Elements::ReactiveBool>();
    // gtest builds a new fixture for each test, so a condition appended in one test does not reach
    // the next.
    std::shared_ptr<Corvel::Elements::AndExpression<>> canKick = std::make_shared<Corvel::Elements::AndExpression<>>();
    std::shared_ptr<Corvel::Elements::Timer> kickTimer = std::make_shared<Corvel::Elements::Timer>();
    std::shared_ptr<Corvel::Elements::Timer> cooldown = std::make_shared<Corvel::Elements::Timer>(1.0f, false);
};

TEST_F(KickTest, AKickLastsItsClipThenTheCooldownStarts) {
    EXPECT_FLOAT_EQ(kickTimer->GetDuration(), 0.8f);
    kickRequest->Invoke();
    EXPECT_TRUE(isKicking->Value());
    EXPECT_TRUE(animator->GetBool("Kick"));
    EXPECT_TRUE(kickTimer->IsPlaying());

    // Kicking already: the condition refuses a second request.
    kickTimer->Tick(0.2f);
    // A restart would put the time back to 0; it staying at 0.2 shows that the running kick was
    // left alone.
    kickRequest->Invoke();
    EXPECT_FLOAT_EQ(kickTimer->GetTime(), 0.2f);

    // Three more ticks bring the time from 0.2 to 0.8, the full duration. Reaching it does not end
    // the kick yet; the timer completes on the tick after that.
    for (int i = 0; i < 3; ++i) kickTimer->Tick(0.2f);
    EXPECT_TRUE(isKicking->Value());
    EXPECT_FALSE(cooldown->IsPlaying());
    kickTimer->Tick(0.2f);  // the completing tick
    EXPECT_FALSE(isKicking->Value());
    EXPECT_TRUE(cooldown->IsPlaying());
    EXPECT_FALSE(Game::Gameplay::KickReloadCondition().Create(hero)());
}

TEST_F(KickTest, ARefusedRequestDoesNothing) {
    // NotKickingCondition still holds, so this one false term is what makes the whole expression
    // refuse.
    canKick->Append([] { return false; });
    kickRequest->Invoke();
    EXPECT_FALSE(isKicking->Value());
    EXPECT_FALSE(kickTimer->IsPlaying());
    EXPECT_FALSE(animator->GetBool("Kick"));
}

TEST_F(KickTest, TheKickEventPushesWhatIsInTheKickSphere) {
    // With the kick point at the origin and a radius of 1.5, Near's centre is about 1.12 away and
    // Far's is 5 away.
    Target near("Near", {1, 0.5f, 0}), far("Far", {5, 0, 0});
    // Positions were set through the transforms; the physics scene has to take them over before an
    // overlap query can find the colliders there.
    Engine::Physics::SyncTransforms();
    // No request was made and isKicking is still false: the event alone does the pushing.
    dispatcher->ReceiveEvent("kick");
    // ASSERT rather than EXPECT, because the next lines index the vector and must not run when it
    // is empty.
    ASSERT_EQ(near.pushes.size(), 1u);
    // The height is dropped before the direction is normalised: {1, 0.5, 0} becomes {1, 0, 0},
    // times force 4. Normalising first would leave only about 3.58 along x.
    EXPECT_NEAR(near.pushes[0].x, 4.0f, 1e-4f);
    EXPECT_NEAR(near.pushes[0].y, 0.0f, 1e-4f);
    EXPECT_TRUE(far.pushes.empty());

    // After Dispose the behaviour no longer listens to the dispatcher, so the same event adds no
    // second push.
    hero.Dispose();
    dispatcher->ReceiveEvent("kick");
    EXPECT_EQ(near.pushes.size(), 1u);
}

TEST_F(KickTest, APushExplosionDamagesAndPushesEveryOtherEntityOnce) {
    Target source("Source", {0, 0, 0}), a("A", {2, 1, 0}), b("B", {0, 0, -2});
    b.object->AddComponent<Engine::Physics::BoxCollider>()->SetCenter({0, 0.3f, 0});  // two colliders, one entity
    std::vector<std::string> damaged;
    // Source gets a damage handler as well, so that damage done to it would show up in the list.
    for (Target* t : {&source, &a, &b}) {
        auto takeDamage = std::make_shared<Corvel::Elements::Event<std::shared_ptr<Game::Gameplay::DamageData>>>();
        LifeAPI::AddTakeDamageAction(*t->entity, takeDamage);
        takeDamage->Subscribe([&damaged, t](std::shared_ptr<Game::Gameplay::DamageData> d) {
            // The cast makes the text "6"; to_string on a floating-point value would give
            // "6.000000".
            damaged.push_back(t->object->Name() + " " + std::to_string(static_cast<int>(d->Damage)));
        });
    }
    Engine::Physics::SyncTransforms();

    Game::Gameplay::PushUseCases::PushDamageExplosion(source.entity.get(), {0, 0, 0}, 3, Engine::LayerMask(-1),
                                                      std::make_shared<Game::Gameplay::DamageData>(6, Game::Gameplay::DamageSource::Enemy,
                                                                                                   Game::Gameplay::DamageType::Default),
                                                      5);
    // Comparing the whole vector also fixes the order and the count: a second "B 6" from B's other
    // collider would fail here.
    EXPECT_EQ(damaged, (std::vector<std::string>{"A 6", "B 6"}));
    EXPECT_TRUE(source.pushes.empty());
    ASSERT_EQ(a.pushes.size(), 1u);
    // A lies at {2, 1, 0}. Flattened and normalised that is {1, 0, 0}, times force 5.
    EXPECT_NEAR(a.pushes[0].x, 5.0f, 1e-4f);
    EXPECT_NEAR(a.pushes[0].y, 0.0f, 1e-4f);
    ASSERT_EQ(b.pushes.size(), 1u);
    EXPECT_NEAR(b.pushes[0].z, -5.0f, 1e-4f);
    // The log texts are part of what is checked, so rewording these messages breaks the test.
    EXPECT_TRUE(log->Contains("Identity equals"));
    EXPECT_TRUE(log->Contains("Entity push damage = A"));
}

} // namespace
