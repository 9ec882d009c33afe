/*
 * Checks the path from gameplay state to animator parameters and from clip events back to gameplay
 * handlers. The dispatcher sits beside an animator and passes on each named event to that name's
 * handlers and then to the observers. The animation behaviours subscribe to an entity's reactive
 * variables at Init, write the matching parameters and let go at Dispose. The tests change those
 * variables and read the parameters back from a real animator, so the variables must be on the
 * entity before Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/GameObject.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Animation/AnimationBehaviour.h"
#include "Game/Gameplay/Player/Animation/AnimationEvents.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Game/Gameplay/Player/Animation/AnimatorHash.h"
#include "Game/Gameplay/Player/Animation/AnimatorInstaller.h"
#include "Game/Gameplay/Player/Animation/GunAnimatorBehaviour.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/AllocationCounter.h"
#include "Support/EngineTest.h"

using namespace Corvel::Objects;
using Corvel::Elements::Event;
using Corvel::Elements::ReactiveBool;
using Corvel::Elements::ReactiveFloat;
using Vector3Var = Corvel::Elements::ReactiveVariable<Engine::Vector3>;
using Corvel::Entities::Entity;
using Engine::Vector3;
using Engine::Animation::AnimationClip;
using Engine::Animation::AnimationEvent;
using Engine::Animation::Animator;
using Engine::Animation::AnimatorController;
using Game::Core::AnimatorHash;
using Game::Gameplay::AnimatorDispatcher;

namespace {

using Type = Engine::Animation::AnimatorControllerParameterType;

// Gives an animator the parameters the hero and gun behaviours write. Its single looping state has
// no clip events and no transitions, so a trigger stays set until a test resets it, and events
// come only from FireEvent.
std::shared_ptr<Animator> MakeAnimator(const char* name) {
    auto animator = Engine::GameObject::Create(name)->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(std::make_shared<AnimatorController>(
        std::vector<Engine::Animation::AnimatorControllerParameter>{
            {"IsGrounded", Type::Bool, 0, 0, false}, {"IsFalling", Type::Bool, 0, 0, false},
            {"IsAiming", Type::Bool, 0, 0, false},   {"IsMoving", Type::Bool, 0, 0, false},
            {"IsDead", Type::Bool, 0, 0, false},     {"MoveSpeed", Type::Float, 0, 0, false},
            {"Jump", Type::Trigger, 0, 0, false}},
        std::vector<Engine::Animation::AnimatorState>{{"Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true), 1.0f}}));
    return animator;
}

// Adds nothing to the base fixture but gives these tests their own name and a fresh engine runtime
// each.
class PlayerAnimationTest : public EngineTesting::EngineTest {};

} // namespace

TEST(AnimatorHashTable, HoldsTheHashesOfTheParameterNames) {
    EXPECT_EQ(AnimatorHash::s_IsGrounded, Animator::StringToHash("IsGrounded"));
    // The parameter is spelled with an underscore that the constant's name lacks, so the hash must
    // come from the string and not from the identifier.
    EXPECT_EQ(AnimatorHash::s_DeathCommon, Animator::StringToHash("Death_Common"));
    EXPECT_EQ(AnimatorHash::s_DeathHead, Animator::StringToHash("Death_Head"));
    EXPECT_EQ(AnimatorHash::s_DeathIndex, Animator::StringToHash("DeathIndex"));
    // The roll trigger and the rolling flag are separate parameters with similar names, so they
    // must not share a hash.
    EXPECT_NE(AnimatorHash::s_Roll, AnimatorHash::s_IsRolling);
    EXPECT_EQ(Game::Core::AnimationEvents::AMMO_CLIP_INSERT, "ammoClip_insert");
    EXPECT_EQ(Game::Core::AnimationEvents::STEP, "step");
}

TEST_F(PlayerAnimationTest, TheDispatcherRoutesEventsByNameInSubscriptionOrder) {
    auto animator = MakeAnimator("Hero");
    // The dispatcher has to be on the animator's own game object, as that is where the animator
    // delivers its clip events.
    auto dispatcher = animator->GameObject()->AddComponent<AnimatorDispatcher>();
    std::vector<std::string> journal;
    AnimatorDispatcher::Handler first([&] { journal.push_back("first"); });
    AnimatorDispatcher::Handler second([&] { journal.push_back("second"); });
    AnimatorDispatcher::Observer observer([&](std::string_view name) { journal.push_back("all:" + std::string(name)); });
    dispatcher->SubscribeOnEvent("step", first);
    dispatcher->SubscribeOnEvent("step", second);
    // Subscribing the same handler again adds a second entry after the others, so it will run
    // twice.
    dispatcher->SubscribeOnEvent("step", first);
    dispatcher->SubscribeOnAllEvent(observer);
    // Unlike handlers, an observer is held once however often it subscribes, as the single
    // "all:step" below shows.
    dispatcher->SubscribeOnAllEvent(observer);

    // The clips' events reach the dispatcher through the animator.
    animator->FireEvent(AnimationEvent{0.0f, "ReceiveEvent", "step", 0, 0});
    // Handlers run in the order they subscribed, duplicates included, and the observer comes after
    // them.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second", "first", "all:step"}));

    journal.clear();
    // Removes just the earliest of the two entries, which leaves second, first.
    dispatcher->UnsubscribeOnEvent("step", first);
    dispatcher->UnsubscribeOnEvent("kick", first); // no list: ignored
    dispatcher->ReceiveEvent("step");
    dispatcher->ReceiveEvent("kick");
    // No handler listens to "kick", yet the observer still hears it.
    EXPECT_EQ(journal, (std::vector<std::string>{"second", "first", "all:step", "all:kick"}));

    // Changes made during a dispatch count from the next one.
    journal.clear();
    // One call is enough although the observer subscribed twice, and no "all:jump" turns up in the
    // journal below.
    dispatcher->UnSubscribeOnAllEvent(observer);
    AnimatorDispatcher::Handler late([&] { journal.push_back("late"); });
    // Subscribes to the very event being dispatched. Its list may grow while it is being walked,
    // so the dispatch must not depend on the list staying as it was.
    AnimatorDispatcher::Handler adder([&] {
        journal.push_back("adder");
        dispatcher->SubscribeOnEvent("jump", late);
    });
    dispatcher->SubscribeOnEvent("jump", adder);
    dispatcher->ReceiveEvent("jump");
    dispatcher->ReceiveEvent("jump");
    // The first dispatch runs adder alone, which adds late. The second runs adder and that one
    // late, while the late added during it would have to wait for a third.
    EXPECT_EQ(journal, (std::vector<std::string>{"adder", "adder", "late"}));

    dispatcher->SubscribeOnEvent("kick", AnimatorDispatcher::Handler([] { throw std::runtime_error("kick failed"); }));
    // A handler's exception goes through to the caller of ReceiveEvent and is not swallowed.
    EXPECT_THROW(dispatcher->ReceiveEvent("kick"), std::runtime_error);

    journal.clear();
    // Only the component is destroyed. The animator and its game object stay, so firing again
    // checks that the event no longer reaches the old dispatcher.
    Engine::DestroyImmediate(dispatcher);
    animator->FireEvent(AnimationEvent{0.0f, "ReceiveEvent", "step", 0, 0}); // a destroyed dispatcher left
    EXPECT_TRUE(journal.empty());
}

// Counts its calls through a bound member, so subscribing it allocates no closure.
struct CallCounter {
    int calls = 0;
    void Call() { ++calls; }
};

TEST_F(PlayerAnimationTest, TheDispatcherHasRoomForItsControllersEventsBeforeAnyoneSubscribes) {
    auto animator = Engine::GameObject::Create("Enemy")->AddComponent<Animator>();
    auto attack = std::make_shared<AnimationClip>(
        "Attack", 1.0f, false,
        std::vector<AnimationEvent>{{0.2f, "ReceiveEvent", "attack", 0, 0}, {0.5f, "OtherFunction", "aside", 0, 0}});
    auto found = std::make_shared<AnimationClip>("Found", 1.0f, false,
                                                 std::vector<AnimationEvent>{{0.5f, "ReceiveEvent", "targetFound", 0, 0}});
    // Two states share the attack clip, so its event name comes up twice in the controller. The
    // room made for "attack" must still be HANDLERS_RESERVED and not double, which the last case
    // depends on.
    animator->SetRuntimeAnimatorController(std::make_shared<AnimatorController>(
        std::vector<Engine::Animation::AnimatorControllerParameter>{},
        std::vector<Engine::Animation::AnimatorState>{{"Attack", attack, 1.0f}, {"Found", found, 1.0f}, {"Again", attack, 1.0f}}));
    // Added after the controller is set, because the dispatcher takes the event names to prepare
    // for from the controller.
    auto dispatcher = animator->GameObject()->AddComponent<AnimatorDispatcher>();
    // One more counter than the reserved room, sized once and never resized, since the handlers
    // keep pointers to its elements.
    std::vector<CallCounter> counters(AnimatorDispatcher::HANDLERS_RESERVED + 1);
    // Binding the same counter again gives an equal handler, which is what lets the unsubscribe
    // loop below build its handlers anew.
    auto handler = [&](std::size_t i) { return AnimatorDispatcher::Handler::Bind<&CallCounter::Call>(&counters[i]); };
    auto subscribeAll = [&](std::string_view name, std::size_t count) {
        // Only the allocations between the two readings count, so the strings and traces made by
        // the test itself stay out of the result.
        const long before = TestSupport::AllocationCounter::Total();
        for (std::size_t i = 0; i < count; ++i) dispatcher->SubscribeOnEvent(name, handler(i));
        return TestSupport::AllocationCounter::Total() - before;
    };

    struct Case {
        std::string_view name;
        std::size_t handlers;
        bool allocates;
    };
    // The order matters for "attack": its first case fills the reserved room exactly, and the last
    // adds one handler more, which has to allocate.
    for (const Case& c : {Case{"targetFound", AnimatorDispatcher::HANDLERS_RESERVED, false},
                          Case{"attack", AnimatorDispatcher::HANDLERS_RESERVED, false},
                          Case{"aside", 1, true}, // sent to another function
                          Case{"kick", 1, true},  // not in the controller
                          Case{"attack", 1, true}}) { // past the room
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(subscribeAll(c.name, c.handlers) > 0, c.allocates);
    }

    // A list made early routes as one a subscription made: each handler once, none once emptied.
    dispatcher->ReceiveEvent("targetFound");
    for (std::size_t i = 0; i < AnimatorDispatcher::HANDLERS_RESERVED; ++i) EXPECT_EQ(counters[i].calls, 1) << i;
    // Empties the list through equal handlers. The second dispatch then leaves every counter at 1.
    for (std::size_t i = 0; i < AnimatorDispatcher::HANDLERS_RESERVED; ++i) dispatcher->UnsubscribeOnEvent("targetFound", handler(i));
    dispatcher->ReceiveEvent("targetFound");
    for (std::size_t i = 0; i < AnimatorDispatcher::HANDLERS_RESERVED; ++i) EXPECT_EQ(counters[i].calls, 1) << i;
}

TEST_F(PlayerAnimationTest, TheHeroAnimatorFollowsTheMovement) {
    auto animator = MakeAnimator("Hero");
    auto entity = std::make_shared<Entity>("Hero");
    auto lateral = std::make_shared<Vector3Var>();
    auto vertical = std::make_shared<ReactiveFloat>(0.0f);
    auto moving = std::make_shared<ReactiveBool>();
    auto grounded = std::make_shared<ReactiveBool>();
    auto aiming = std::make_shared<ReactiveBool>();
    auto move = std::make_shared<Vector3Var>();
    auto rotate = std::make_shared<Vector3Var>();
    auto jump = std::make_shared<Event<>>();
    // The behaviour works on these shared objects, so everything the test writes below reaches it
    // without going through the entity again.
    CoreAPI::AddLateralVelocity(*entity, lateral);
    CoreAPI::AddVerticalVelocity(*entity, vertical);
    CoreAPI::AddIsMoving(*entity, moving);
    CoreAPI::AddIsGrounded(*entity, grounded);
    WeaponAPI::AddIsAiming(*entity, aiming);
    CoreAPI::AddMoveDirection(*entity, move);
    CoreAPI::AddRotateDirection(*entity, rotate);
    CoreAPI::AddJumpAction(*entity, jump);
    MeleeAPI::AddMeleeAttackAction(*entity, std::make_shared<Event<>>());
    VisualAPI::AddAnimator(*entity, animator);
    auto behaviour = std::make_shared<Game::Core::Player::AnimationBehaviour>();
    entity->AddBehaviour(behaviour);
    entity->Init();
    entity->Enable();

    lateral->SetValue({2, 0, 0});
    moving->SetValue(true);
    entity->Update(0.1f);
    // The goal is the squared speed, 2 x 2 = 4, and a step covers 4 x 0.1 = 0.4 of the gap: 0 +
    // 0.4 x 4 = 1.6.
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1.6f); // 4 x 0.4 of the way
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    for (int i = 0; i < 100; ++i) entity->Update(0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 4.0f); // the squared speed

    aiming->SetValue(true);
    // The flag is mirrored as soon as the variable changes, with no Update in between, whereas
    // MoveSpeed needs one.
    EXPECT_TRUE(animator->GetBool("IsAiming"));
    move->SetValue(Vector3::Left());
    // Walking left while aiming right makes the goal negative, so the legs can play backwards.
    rotate->SetValue(Vector3::Right());
    entity->Update(0.125f);
    // The share is 4 x 0.125 = 0.5 of the way from 4 to -4, which is 0. The next step of 0.25
    // gives a share of 1 and reaches -4.
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.0f); // halfway to -4
    entity->Update(0.25f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), -4.0f);

    // Exactly -2 is not yet falling; the speed has to drop below it.
    vertical->SetValue(-2.0f);
    EXPECT_FALSE(animator->GetBool("IsFalling"));
    vertical->SetValue(-2.01f);
    EXPECT_TRUE(animator->GetBool("IsFalling"));
    grounded->SetValue(true);
    EXPECT_TRUE(animator->GetBool("IsGrounded"));
    jump->Invoke();
    // A trigger that no transition has used up reads as true through GetBool.
    EXPECT_TRUE(animator->GetBool("Jump"));

    // Cleared so that a jump still heard after Dispose would show as true again.
    animator->ResetTrigger("Jump");
    entity->Dispose();
    jump->Invoke();
    grounded->SetValue(false);
    EXPECT_FALSE(animator->GetBool("Jump"));
    // The variable is false by now. The parameter keeps its last value because nothing copies the
    // change any more.
    EXPECT_TRUE(animator->GetBool("IsGrounded"));
}

TEST_F(PlayerAnimationTest, TheGunAnimatorMirrorsTheHeroUntilDisposed) {
    auto gun = MakeAnimator("Gun");
    auto entity = std::make_shared<Entity>("Hero");
    auto running = std::make_shared<ReactiveBool>();
    auto aiming = std::make_shared<ReactiveBool>();
    auto dead = std::make_shared<ReactiveBool>();
    // The gun's IsMoving parameter is fed from the running flag, unlike the hero's, which follows
    // the moving flag.
    CoreAPI::AddIsRunning(*entity, running);
    WeaponAPI::AddIsAiming(*entity, aiming);
    LifeAPI::AddIsDead(*entity, dead);
    WeaponAPI::AddGunAnimator(*entity, gun);
    entity->AddBehaviour(std::make_shared<Game::Core::Player::GunAnimatorBehaviour>());
    entity->Init();

    running->SetValue(true);
    aiming->SetValue(true);
    dead->SetValue(true);
    EXPECT_TRUE(gun->GetBool("IsMoving"));
    EXPECT_TRUE(gun->GetBool("IsAiming"));
    EXPECT_TRUE(gun->GetBool("IsDead"));
    entity->Dispose();
    dead->SetValue(false);
    // The parameter still says dead after the flag went back to false, so Dispose has ended the
    // mirroring and left the last value in place.
    EXPECT_TRUE(gun->GetBool("IsDead"));
}

TEST_F(PlayerAnimationTest, TheAnimatorInstallerNeverReplaces) {
    auto first = MakeAnimator("First");
    auto second = MakeAnimator("Second");
    Entity entity;
    Game::Core::Player::AnimatorInstaller(first).Install(entity);
    Game::Core::Player::AnimatorInstaller(second).Install(entity);
    // The second install finds an animator already on the entity and leaves it, so whichever
    // installer runs first decides.
    EXPECT_EQ(VisualAPI::GetAnimator(entity), first);
}
