/*
 * Drives an animator through simulated frames and checks its parameters, states, clip events and
 * transitions. Two controllers built in code supply the set-ups: one has no transitions, so its
 * state changes only through Play or a restart, and the other moves between states by triggers, a
 * bool and exit times. A shared fixture records the string of each "ReceiveEvent" call in a list,
 * which the tests compare with the expected firing order. Other tests load controllers from JSON
 * in memory and check that invalid transitions are refused. Warnings and errors are read back from
 * the fixture's log.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Animation;

namespace {

using Type = AnimatorControllerParameterType;

// Idle lists its 1.5 s event ahead of the 0.5 s one, yet the event tests expect "kick" before
// "step": firing follows time, not list order. Die runs at speed 2, so its 1 s clip lasts half a
// second.
std::shared_ptr<AnimatorController> HeroController()
{
    auto idle = std::make_shared<AnimationClip>("Idle", 2.0f, true,
                                                std::vector<AnimationEvent>{{1.5f, "ReceiveEvent", "step", 0, 0},
                                                                            {0.5f, "ReceiveEvent", "kick", 0, 0}});
    auto die = std::make_shared<AnimationClip>("Die", 1.0f, false,
                                               std::vector<AnimationEvent>{{0.5f, "ReceiveEvent", "deathThrowGun", 0, 0}});
    return std::make_shared<AnimatorController>(
        std::vector<AnimatorControllerParameter>{{"IsGrounded", Type::Bool, 0, 0, true},
                                                 {"MoveSpeed", Type::Float, 0.5f, 0, false},
                                                 {"AttackIndex", Type::Int, 0, 2, false},
                                                 {"Shoot", Type::Trigger, 0, 0, false}},
        std::vector<AnimatorState>{{"Idle", idle, 1.0f}, {"Die", die, 2.0f}});
}

// Gives each test an animator already running the hero controller, plus a handler that appends
// event strings to the list. Tests that build up several expectations clear the list in between or
// compare the accumulated contents.
class AnimatorTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = GameObject::Create("Hero");
        animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(HeroController());
        // The subscription belongs to the animator and not to the controller, so it keeps
        // recording after a test swaps in another controller.
        animator->SubscribeEvent("ReceiveEvent", [this](const AnimationEvent& e) { events.push_back(e.stringParameter); });
    }

    std::shared_ptr<Animator> animator;
    std::vector<std::string> events;
};

} // namespace

TEST(AnimatorHashTest, HashIsCrc32OfTheName)
{
    // Being usable in static_assert, the hash can be computed at compile time, so constant names
    // need no hashing at run time.
    static_assert(Animator::StringToHash("") == 0);
    // This is the standard check value for CRC-32. It does not fit a positive 32-bit int, so the
    // cast gives a negative number; hashes must not be assumed to be positive.
    EXPECT_EQ(Animator::StringToHash("123456789"), static_cast<int>(0xCBF43926u));
    EXPECT_NE(Animator::StringToHash("Death_Common"), Animator::StringToHash("DeathCommon"));
}

TEST_F(AnimatorTest, ParametersSetAndReadBackByHash)
{
    const int grounded = Animator::StringToHash("IsGrounded");
    const int speed = Animator::StringToHash("MoveSpeed");
    const int attack = Animator::StringToHash("AttackIndex");
    const int shoot = Animator::StringToHash("Shoot");

    // Start values come from the controller.
    EXPECT_TRUE(animator->GetBool(grounded));
    EXPECT_EQ(animator->GetFloat(speed), 0.5f);
    EXPECT_EQ(animator->GetInteger(attack), 2);
    // GetBool reads triggers as well as bools, which is how the tests see whether a trigger is
    // still set.
    EXPECT_FALSE(animator->GetBool(shoot));

    animator->SetBool(grounded, false);
    animator->SetFloat(speed, -4.0f);
    animator->SetInteger(attack, 7);
    animator->SetTrigger(shoot);
    // No transition exists in this controller to use up the trigger, so all four values must come
    // through the updates unchanged.
    Steps(3);
    EXPECT_FALSE(animator->GetBool("IsGrounded"));
    EXPECT_EQ(animator->GetFloat("MoveSpeed"), -4.0f);
    EXPECT_EQ(animator->GetInteger("AttackIndex"), 7);
    EXPECT_TRUE(animator->GetBool(shoot)); // a trigger stays set until reset
    animator->ResetTrigger("Shoot");
    EXPECT_FALSE(animator->GetBool(shoot));
    // Names and hashes reach the same parameters, and calls whose type matches leave no warning.
    EXPECT_TRUE(log->Entries().empty());

    // Rebind restores the start values.
    animator->Rebind();
    EXPECT_TRUE(animator->GetBool(grounded));
    EXPECT_EQ(animator->GetInteger(attack), 2);
}

TEST_F(AnimatorTest, UnknownOrMismatchedParametersWarnAndChangeNothing)
{
    // The wrong calls only warn. An unknown parameter is reported by its hash number, while one of
    // the wrong type is reported by its name. Reading an unknown bool gives false and logs again,
    // hence three messages from four calls: the valid GetInteger adds none.
    animator->SetBool("IsFlying", true);
    animator->SetFloat("AttackIndex", 3.0f);
    // The int keeps its start value 2; the float 3.0 is not converted and stored.
    EXPECT_EQ(animator->GetInteger("AttackIndex"), 2);
    EXPECT_FALSE(animator->GetBool("IsFlying"));
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{
                                   "Animator 'Hero': parameter '" + std::to_string(Animator::StringToHash("IsFlying")) +
                                       "' does not exist.",
                                   "Animator 'Hero': parameter 'AttackIndex' is not a float.",
                                   "Animator 'Hero': parameter '" + std::to_string(Animator::StringToHash("IsFlying")) +
                                       "' does not exist."}));
}

TEST_F(AnimatorTest, PlayStateByNameAndReplayFromNormalisedTime)
{
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName(Animator::StringToHash("Idle")));
    EXPECT_EQ(info.length, 2.0f);

    Steps(10, 0.1f); // 1 s of a 2 s clip
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);

    // The same state again with the default time goes on; another one starts at 0.
    animator->Play("Idle");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    animator->Play("Die");
    info = animator->GetCurrentAnimatorStateInfo(0);
    // IsName accepts the path with the layer name in front as well as the bare state name used
    // above.
    EXPECT_TRUE(info.IsName(Animator::StringToHash("Base Layer.Die")));
    EXPECT_EQ(info.normalizedTime, 0.0f);
    Step(0.1f); // speed 2 over a 1 s clip
    // 0.1 s at speed 2 advances the clip by 0.2 s, which is 0.2 of its 1 s length.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);

    // Replaying the current state from a normalised time, by its full-path hash.
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 3.25f);
    // The normalised time is kept as given, not wrapped to 0.25 or cut to 1, although Die does not
    // loop.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.25f);

    // A missing state and a missing layer each log one message and leave the current state alone,
    // so Die is still playing at the end even though Idle does exist on layer 0.
    animator->Play("Fly");
    animator->Play("Idle", 1);
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{
                                   "Animator 'Hero': state " + std::to_string(Animator::StringToHash("Fly")) +
                                       " does not exist.",
                                   "Animator 'Hero': layer 1 does not exist."}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(Animator::StringToHash("Die")));
}

TEST_F(AnimatorTest, ClipEventsFireAsTimePassesThemAndLoop)
{
    // 0.125 has an exact binary form, so four steps add up to exactly 0.5 s and the boundary is
    // really tested. The fourth window is 0.375 to 0.5 with its end left out; the fifth starts at
    // 0.5 and takes the event.
    Steps(4, 0.125f); // 0.5 s: the "kick" event at 0.5 s is not passed yet ([from, to) windows)
    EXPECT_TRUE(events.empty());
    Step(0.125f);
    EXPECT_EQ(events, (std::vector<std::string>{"kick"}));
    Step(1.0f); // 0.625 .. 1.625 passes "step"
    Step(1.0f); // 1.625 .. 2.625 wraps and passes "kick" of the second play
    EXPECT_EQ(events, (std::vector<std::string>{"kick", "step", "kick"}));

    // One long frame passes every event in order, in each play it covers.
    events.clear();
    // The window runs from 2.625 s to 6.625 s. With a 2 s clip, "step" falls at 3.5 and 5.5 and
    // "kick" at 4.5 and 6.5, which gives the alternating order.
    Step(4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"step", "kick", "step", "kick"}));

    // A clip that does not loop sends its events once.
    events.clear();
    animator->Play("Die");
    // At speed 2 the first step covers 0 to 1 s of the clip and passes the event at 0.5 s. The
    // nine steps after it must add nothing.
    Steps(10, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"deathThrowGun"}));
}

TEST_F(AnimatorTest, EventsReachHandlersInOrderAndTwiceWhenSubscribedTwice)
{
    std::vector<std::string> calls;
    Animator::EventHandler first = [&](const AnimationEvent& e) { calls.push_back("first " + e.stringParameter); };
    Animator::EventHandler second = [&](const AnimationEvent& e) { calls.push_back("second " + e.stringParameter); };
    // Handlers are kept per function name as a list in subscription order, and duplicates are not
    // merged: the first handler is called again after the second.
    animator->SubscribeEvent("OnFootstep", first);
    animator->SubscribeEvent("OnFootstep", second);
    animator->SubscribeEvent("OnFootstep", first);

    // FireEvent calls the handlers before it returns; no update is needed in between.
    animator->FireEvent({0, "OnFootstep", "step", 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first step", "second step", "first step"}));
    EXPECT_TRUE(events.empty()); // other function names are not called

    calls.clear();
    // One call removes one subscription, and it is the later one. Taking out the earlier one would
    // leave "second step" before "first step".
    animator->UnsubscribeEvent("OnFootstep", first);
    animator->FireEvent({0, "OnFootstep", "step", 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first step", "second step"}));

    animator->FireEvent({0, "Nobody", "step", 0, 0}); // no handler: nothing happens
}

TEST_F(AnimatorTest, ReenablingRestartsFromTheDefaultState)
{
    animator->Play("Die");
    animator->SetInteger("AttackIndex", 9);
    // Turning the component off and on discards the playing state and the parameter values: Die
    // gives way to Idle and AttackIndex goes from 9 back to 2, with no step needed.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(Animator::StringToHash("Idle")));
    EXPECT_EQ(animator->GetInteger("AttackIndex"), 2);
}

TEST_F(AnimatorTest, ControllersAndClipLengthsComeFromData)
{
    auto files = std::make_shared<MemoryAssetSource>();
    files->Set("Animation/Kick.json", R"({"$type": "Engine::Animation::AnimationClip", "name": "Kick",
        "length": 0.8, "events": [{"time": 0.4, "functionName": "ReceiveEvent", "stringParameter": "kick"}]})");
    // Idle has no motion here, and the second state refers to its clip by asset path, so loading
    // the template has to pull in the controller and then the clip.
    files->Set("Animation/Hero.json", R"({"$type": "Engine::Animation::AnimatorController",
        "parameters": [{"name": "Kick", "type": 9}, {"name": "RunIndex", "type": 3, "defaultInt": 1}],
        "states": [{"name": "Idle"}, {"name": "Kick", "motion": {"$asset": "Animation/Kick.json"}}]})");
    files->Set("Templates/Hero.json", R"({"$type": "Engine::ObjectTemplate", "root": {"name": "Hero",
        "components": [{"$type": "Engine::Animation::Animator", "controller": {"$asset": "Animation/Hero.json"}}]}})");
    AssetDatabase database(files);
    auto hero = database.Load<ObjectTemplate>("Templates/Hero.json");
    ASSERT_TRUE(hero);
    auto object = hero->Instantiate();
    ASSERT_TRUE(object);
    auto loaded = object->GetComponent<Animator>();
    ASSERT_TRUE(loaded);

    EXPECT_EQ(loaded->GetInteger("RunIndex"), 1);
    EXPECT_EQ(loaded->RuntimeAnimatorController()->GetClipLength("Kick"), 0.8f);
    // An unknown clip name gives length 0 and does not throw, so a caller that waits for that
    // length would not wait at all.
    EXPECT_EQ(loaded->RuntimeAnimatorController()->GetClipLength("Missing"), 0.0f);
    EXPECT_EQ(loaded->GetCurrentAnimatorStateInfo(0).length, 1.0f); // a state without a clip

    std::vector<std::string> received;
    loaded->SubscribeEvent("ReceiveEvent", [&](const AnimationEvent& e) { received.push_back(e.stringParameter); });
    loaded->Play("Kick");
    // Five steps make 0.5 s, past the event at 0.4 s but short of the clip's 0.8 s. The fixture's
    // own animator also runs during these steps, but its events go to a different list.
    Steps(5, 0.1f);
    EXPECT_EQ(received, (std::vector<std::string>{"kick"}));
}

namespace {

using Mode = AnimatorConditionMode;

// A pump gun: a shot plays "Shoot" (its "prepare_end" sits at the clip's end) and goes back by
// exit time; a reload loops while "IsReloading" holds; "Hit" from any state wins over the rest.
std::shared_ptr<AnimatorController> GunController(std::vector<AnimatorTransition> extra = {})
{
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    // The event time equals the clip length, so it lies on the very edge that a window without its
    // end would leave out.
    auto shoot = std::make_shared<AnimationClip>("Shoot", 0.5f, false,
                                                 std::vector<AnimationEvent>{{0.5f, "ReceiveEvent", "prepare_end", 0, 0}});
    auto reload = std::make_shared<AnimationClip>("Reload", 0.4f, true,
                                                  std::vector<AnimationEvent>{{0.2f, "ReceiveEvent", "patron_load", 0, 0}});
    // Each entry gives the source state, the target, whether an exit time applies, that exit time
    // as a fraction of the state's length, and the conditions. An empty source stands for any
    // state. Shoot and Hit return to Idle by exit time alone, so their condition lists are empty.
    std::vector<AnimatorTransition> transitions{
        {"", "Hit", false, 1.0f, {{Mode::If, "Hit", 0}}},
        {"Idle", "Shoot", false, 1.0f, {{Mode::If, "Shoot", 0}}},
        {"Shoot", "Idle", true, 1.0f, {}},
        {"Idle", "Reload", false, 1.0f, {{Mode::If, "IsReloading", 0}}},
        {"Reload", "Idle", false, 1.0f, {{Mode::IfNot, "IsReloading", 0}}},
        {"Hit", "Idle", true, 1.0f, {}},
    };
    // Extra transitions go after the built-in ones. Hit has no clip and speed 4, so it counts as 1
    // s long and finishes in 0.25 s.
    transitions.insert(transitions.end(), extra.begin(), extra.end());
    return std::make_shared<AnimatorController>(
        std::vector<AnimatorControllerParameter>{{"Shoot", Type::Trigger, 0, 0, false},
                                                 {"Hit", Type::Trigger, 0, 0, false},
                                                 {"IsReloading", Type::Bool, 0, 0, false},
                                                 {"Speed", Type::Float, 0, 0, false},
                                                 {"Index", Type::Int, 0, 0, false}},
        std::vector<AnimatorState>{{"Idle", idle, 1.0f}, {"Shoot", shoot, 1.0f}, {"Reload", reload, 1.0f},
                                   {"Hit", nullptr, 4.0f}, {"Other", nullptr, 1.0f}},
        std::move(transitions));
}

// Adds two shorthands for the gun tests: Use swaps the controller on the animator that the base
// fixture made, and In compares the current state of layer 0 with a name.
class AnimatorTransitionTest : public AnimatorTest {
protected:
    void Use(std::shared_ptr<AnimatorController> controller) { animator->SetRuntimeAnimatorController(std::move(controller)); }
    bool In(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(Animator::StringToHash(state)); }
};

} // namespace

TEST_F(AnimatorTransitionTest, ATriggerStartsTheStateAndItsEndEventFiresOnceOnTheWayBack)
{
    Use(GunController());
    animator->SetTrigger("Shoot");
    // The whole step is spent before the change: the transition is taken at the end of the update,
    // so Shoot is entered at time 0 and does not receive the 0.25 s.
    Step(0.25f);
    EXPECT_TRUE(In("Shoot"));
    EXPECT_FALSE(animator->GetBool("Shoot")); // used up by the transition
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    Step(0.25f); // 0.5 of the clip: nothing yet
    EXPECT_TRUE(In("Shoot"));
    EXPECT_TRUE(events.empty());
    // The clip now stands at 0.5 s of 0.5 s. The end of a clip that does not loop counts as
    // passed, so the event fires before the state is left; otherwise the way back would swallow
    // it.
    Step(0.25f); // exactly the clip's end: its event fires and the exit time takes it back
    EXPECT_EQ(events, (std::vector<std::string>{"prepare_end"}));
    EXPECT_TRUE(In("Idle"));
    // 2.5 s more in Idle must not send the end event again.
    Steps(10, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"prepare_end"}));

    // A long frame passes the end as well.
    animator->SetTrigger("Shoot");
    Step(0.02f);
    // The short step above only enters Shoot. This one runs 0.7 s through a 0.5 s clip, and the
    // event still fires exactly once before the return to Idle.
    Step(0.7f);
    EXPECT_EQ(events, (std::vector<std::string>{"prepare_end", "prepare_end"}));
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTransitionTest, ABoolHoldsALoopingStateUntilItTurnsFalse)
{
    Use(GunController());
    animator->SetBool("IsReloading", true);
    Step(0.1f);
    ASSERT_TRUE(In("Reload"));
    // The first step entered Reload at time 0, so the event at 0.2 s of each 0.4 s play falls at
    // 0.2 s and 0.6 s: two events in 0.8 s.
    Steps(8, 0.1f); // 0.8 s: two plays of the 0.4 s clip
    EXPECT_EQ(events, (std::vector<std::string>{"patron_load", "patron_load"}));
    animator->SetBool("IsReloading", false);
    // The way back has no exit time, so the loop is left at the next update and not at the end of
    // the current play.
    Step(0.1f);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTransitionTest, AnyStateComesFirstAndOneTransitionIsTakenPerUpdate)
{
    // Both triggers are set while Idle is current, so the transitions to Hit and to Shoot could
    // both be taken. Only the one taken uses up its trigger.
    Use(GunController());
    animator->SetTrigger("Shoot");
    animator->SetTrigger("Hit");
    Step(0.1f);
    EXPECT_TRUE(In("Hit"));
    EXPECT_TRUE(animator->GetBool("Shoot")); // not used: its transition was not taken
    Step(0.1f); // Hit's exit time is 0.25 s away (speed 4 on a 1 s state)
    EXPECT_TRUE(In("Hit"));
    // Hit has now run for 0.3 s, beyond its 0.25 s. The update ends in Idle although Shoot is
    // still set, because a second transition must wait for the next update.
    Step(0.2f);
    EXPECT_TRUE(In("Idle"));
    Step(0.02f); // the kept trigger goes on from there
    EXPECT_TRUE(In("Shoot"));
}

TEST_F(AnimatorTransitionTest, ParametersSetByEventsOrANewControllerCountInTheSameUpdate)
{
    Use(GunController());
    // This handler runs beside the recording one and changes a parameter in the middle of an
    // update. It relies on events being sent before the transitions are tested.
    animator->SubscribeEvent("ReceiveEvent", [this](const AnimationEvent& e) {
        if (e.stringParameter == "patron_load") animator->SetBool("IsReloading", false);
    });
    animator->SetBool("IsReloading", true);
    Step(0.1f);
    ASSERT_TRUE(In("Reload"));
    Step(0.05f);
    EXPECT_TRUE(In("Reload"));
    // Reload goes from 0.05 s to 0.25 s and passes the event at 0.2 s. The handler clears the
    // bool, and the same update already sees it and returns to Idle.
    Step(0.2f); // passes the clip's event at 0.2 s, which ends the reload
    EXPECT_TRUE(In("Idle"));

    // The same state and parameters under a controller whose transitions differ.
    Step(0.02f);
    ASSERT_TRUE(In("Idle"));
    // IsReloading is false, so the added transition holds from the start and the next step must
    // follow the new controller's list, not the old one's.
    Use(GunController({{"Idle", "Other", false, 1.0f, {{Mode::IfNot, "IsReloading", 0}}}}));
    Step(0.02f);
    EXPECT_TRUE(In("Other"));
}

TEST_F(AnimatorTransitionTest, ConditionsCompareParametersByTheirMode)
{
    struct Case {
        Mode mode;
        const char* parameter;
        float threshold;
        float value;
        bool taken;
    };
    // Greater and Less are strict: a Speed of 2.0 against a threshold of 2.0 satisfies neither.
    // Int parameters are compared with the same float threshold, so an Index of 2 is greater than
    // 1.0.
    const Case cases[] = {
        {Mode::Greater, "Speed", 2.0f, 2.5f, true},  {Mode::Greater, "Speed", 2.0f, 2.0f, false},
        {Mode::Less, "Speed", 2.0f, 1.5f, true},     {Mode::Less, "Speed", 2.0f, 2.0f, false},
        {Mode::Greater, "Index", 1.0f, 2.0f, true},  {Mode::Less, "Index", 1.0f, 1.0f, false},
        {Mode::Equals, "Index", 3.0f, 3.0f, true},   {Mode::Equals, "Index", 3.0f, 4.0f, false},
        {Mode::NotEqual, "Index", 3.0f, 4.0f, true}, {Mode::NotEqual, "Index", 3.0f, 3.0f, false},
        {Mode::IfNot, "IsReloading", 0, 0.0f, true}, {Mode::IfNot, "IsReloading", 0, 1.0f, false},
    };
    // The first case ends in Other, which nothing in this loop leaves, so the second can only pass
    // because setting a controller starts again from Idle.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameter) + " mode " + std::to_string(static_cast<int>(c.mode)) + " value " +
                     std::to_string(c.value));
        // IfNot on IsReloading competes with Idle -> Reload; the extra one is listed later, so a
        // true IsReloading goes to Reload instead.
        Use(GunController({{"Idle", "Other", false, 1.0f, {{c.mode, c.parameter, c.threshold}}}}));
        // The value is held as a float in the table and goes through the setter for the
        // parameter's own type, since a setter of another type would only warn and change nothing.
        if (std::string(c.parameter) == "Speed") animator->SetFloat("Speed", c.value);
        if (std::string(c.parameter) == "Index") animator->SetInteger("Index", static_cast<int>(c.value));
        if (std::string(c.parameter) == "IsReloading") animator->SetBool("IsReloading", c.value != 0.0f);
        Step(0.02f);
        // A case that is not taken may end in Idle or in Reload, so the check asks only about
        // Other.
        EXPECT_EQ(In("Other"), c.taken);
    }
}

TEST_F(AnimatorTransitionTest, TransitionsComeFromDataAndBadOnesAreRefused)
{
    auto files = std::make_shared<MemoryAssetSource>();
    // The text stops inside the open transitions array. Each file appends its own entries and then
    // the closing brackets.
    const std::string head = R"({"$type": "Engine::Animation::AnimatorController",
        "parameters": [{"name": "Shoot", "type": 9}, {"name": "Speed", "type": 1}],
        "states": [{"name": "Idle"}, {"name": "Shoot"}], "transitions": [)";
    files->Set("Gun.json", head + R"({"from": "Idle", "to": "Shoot", "conditions": [{"mode": 1, "parameter": "Shoot"}]},
        {"from": "Shoot", "to": "Idle", "hasExitTime": true, "exitTime": 0.5}]})");
    struct Bad {
        const char* transition;
        const char* error;
    };
    // Each row breaks one rule only. The first two set an exit time so that the unknown state is
    // the sole fault, and the later ones leave out "from", which is allowed. Each file holds one
    // transition, so the reported index is 0.
    const Bad bad[] = {
        {R"({"from": "Run", "to": "Idle", "hasExitTime": true})", "transitions[0]: no state 'Run'"},
        {R"({"to": "Fly", "hasExitTime": true})", "transitions[0]: no state 'Fly'"},
        {R"({"to": "Idle"})", "transitions[0]: neither an exit time nor a condition"},
        {R"({"to": "Idle", "conditions": [{"mode": 1, "parameter": "Jump"}]})", "transitions[0]: no parameter 'Jump'"},
        {R"({"to": "Idle", "conditions": [{"mode": 3, "parameter": "Shoot"}]})",
         "transitions[0]: parameter 'Shoot' cannot be tested with mode 3"},
        {R"({"to": "Idle", "conditions": [{"mode": 6, "parameter": "Speed", "threshold": 1}]})",
         "transitions[0]: parameter 'Speed' cannot be tested with mode 6"},
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) files->Set("Bad" + std::to_string(i) + ".json", head + bad[i].transition + "]}");

    AssetDatabase database(files);
    auto gun = database.Load<AnimatorController>("Gun.json");
    ASSERT_TRUE(gun);
    Use(gun);
    animator->SetTrigger("Shoot");
    Step(0.02f);
    EXPECT_TRUE(In("Shoot"));
    // 26 steps of 0.02 s make 0.52 s. The extra step beyond 0.5 s keeps float rounding from
    // deciding the result.
    Steps(26, 0.02f); // past the exit time 0.5 of the 1 s state
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(log->Messages().empty());

    for (std::size_t i = 0; i < std::size(bad); ++i) {
        SCOPED_TRACE(bad[i].transition);
        // Clearing the log per file lets the next check require exactly one error from this load.
        log->Clear();
        // A controller that fails its checks loads as an empty pointer with a logged error;
        // nothing is thrown to the caller.
        EXPECT_FALSE(database.Load<AnimatorController>("Bad" + std::to_string(i) + ".json"));
        ASSERT_EQ(log->Messages(LogLevel::Error).size(), 1u);
        EXPECT_NE(log->Messages(LogLevel::Error)[0].find(bad[i].error), std::string::npos) << log->Messages(LogLevel::Error)[0];
    }
    // Built in code, the same kind of mistake throws from the constructor, as there is no loader
    // to turn it into a log entry.
    EXPECT_THROW(GunController({{"Idle", "Nowhere", true, 1.0f, {}}}), ArgumentException);
}
