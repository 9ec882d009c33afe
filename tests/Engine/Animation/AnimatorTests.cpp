#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Support/EngineTest.h"

using namespace Engine;
using namespace Engine::Animation;

namespace {

using Type = AnimatorControllerParameterType;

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

class AnimatorTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = GameObject::Create("Hero");
        animator = object->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(HeroController());
        animator->SubscribeEvent("ReceiveEvent", [this](const AnimationEvent& e) { events.push_back(e.stringParameter); });
    }

    std::shared_ptr<Animator> animator;
    std::vector<std::string> events;
};

} // namespace

TEST(AnimatorHashTest, HashIsCrc32OfTheName)
{
    static_assert(Animator::StringToHash("") == 0);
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
    EXPECT_FALSE(animator->GetBool(shoot));

    animator->SetBool(grounded, false);
    animator->SetFloat(speed, -4.0f);
    animator->SetInteger(attack, 7);
    animator->SetTrigger(shoot);
    Steps(3);
    EXPECT_FALSE(animator->GetBool("IsGrounded"));
    EXPECT_EQ(animator->GetFloat("MoveSpeed"), -4.0f);
    EXPECT_EQ(animator->GetInteger("AttackIndex"), 7);
    EXPECT_TRUE(animator->GetBool(shoot)); // a trigger stays set until reset
    animator->ResetTrigger("Shoot");
    EXPECT_FALSE(animator->GetBool(shoot));
    EXPECT_TRUE(log->Entries().empty());

    // Rebind restores the start values.
    animator->Rebind();
    EXPECT_TRUE(animator->GetBool(grounded));
    EXPECT_EQ(animator->GetInteger(attack), 2);
}

TEST_F(AnimatorTest, UnknownOrMismatchedParametersWarnAndChangeNothing)
{
    animator->SetBool("IsFlying", true);
    animator->SetFloat("AttackIndex", 3.0f);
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
    EXPECT_TRUE(info.IsName(Animator::StringToHash("Base Layer.Die")));
    EXPECT_EQ(info.normalizedTime, 0.0f);
    Step(0.1f); // speed 2 over a 1 s clip
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);

    // Replaying the current state from a normalised time, by its full-path hash.
    animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 3.25f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.25f);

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
    Steps(4, 0.125f); // 0.5 s: the "kick" event at 0.5 s is not passed yet ([from, to) windows)
    EXPECT_TRUE(events.empty());
    Step(0.125f);
    EXPECT_EQ(events, (std::vector<std::string>{"kick"}));
    Step(1.0f); // 0.625 .. 1.625 passes "step"
    Step(1.0f); // 1.625 .. 2.625 wraps and passes "kick" of the second play
    EXPECT_EQ(events, (std::vector<std::string>{"kick", "step", "kick"}));

    // One long frame passes every event in order, in each play it covers.
    events.clear();
    Step(4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"step", "kick", "step", "kick"}));

    // A clip that does not loop sends its events once.
    events.clear();
    animator->Play("Die");
    Steps(10, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"deathThrowGun"}));
}

TEST_F(AnimatorTest, EventsReachHandlersInOrderAndTwiceWhenSubscribedTwice)
{
    std::vector<std::string> calls;
    Animator::EventHandler first = [&](const AnimationEvent& e) { calls.push_back("first " + e.stringParameter); };
    Animator::EventHandler second = [&](const AnimationEvent& e) { calls.push_back("second " + e.stringParameter); };
    animator->SubscribeEvent("OnFootstep", first);
    animator->SubscribeEvent("OnFootstep", second);
    animator->SubscribeEvent("OnFootstep", first);

    animator->FireEvent({0, "OnFootstep", "step", 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first step", "second step", "first step"}));
    EXPECT_TRUE(events.empty()); // other function names are not called

    calls.clear();
    animator->UnsubscribeEvent("OnFootstep", first);
    animator->FireEvent({0, "OnFootstep", "step", 0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first step", "second step"}));

    animator->FireEvent({0, "Nobody", "step", 0, 0}); // no handler: nothing happens
}

TEST_F(AnimatorTest, ReenablingRestartsFromTheDefaultState)
{
    animator->Play("Die");
    animator->SetInteger("AttackIndex", 9);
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
    EXPECT_EQ(loaded->RuntimeAnimatorController()->GetClipLength("Missing"), 0.0f);
    EXPECT_EQ(loaded->GetCurrentAnimatorStateInfo(0).length, 1.0f); // a state without a clip

    std::vector<std::string> received;
    loaded->SubscribeEvent("ReceiveEvent", [&](const AnimationEvent& e) { received.push_back(e.stringParameter); });
    loaded->Play("Kick");
    Steps(5, 0.1f);
    EXPECT_EQ(received, (std::vector<std::string>{"kick"}));
}
