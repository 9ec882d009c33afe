/*
 * Drives the ads manager mostly through its static calls and checks when, how often and with which
 * answer the callbacks run. Record makes callbacks that append to the fixture's answers, so that
 * list shows each callback in order. Step and Steps advance the frames, and the waits are worked
 * out from frame count times frame length.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Ads/TermsAndPrivacyFlow.h"
#include "Support/EngineTest.h"

using Game::Ads::AdsManager;
using Result = Game::Ads::AdsManager::EResultCode;

namespace {

class AdsManagerTest : public EngineTesting::EngineTest {
protected:
    // The callback holds a pointer to the fixture, so it must not run after the test has ended.
    AdsManager::Callback Record() {
        return AdsManager::Callback([this](bool success) { answers.push_back(success); });
    }
    std::vector<bool> answers;
};

} // namespace

TEST_F(AdsManagerTest, WithoutAManagerAnAdFailsAndNeverCallsBack) {
    EXPECT_FALSE(AdsManager::Exist());
    EXPECT_EQ(AdsManager::ShowRewarded(nullptr, Record(), "none"), Result::ERROR);
    EXPECT_FALSE(AdsManager::ShowRewardedWithSubstitution(nullptr, Record(), "none"));
    EXPECT_EQ(AdsManager::ShowInter("none"), Result::ERROR);
    // Gives a late callback plenty of frames to show itself before the list is checked.
    Steps(100);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(AdsManager::ToString(Result::ERROR), "ERROR");
}

TEST_F(AdsManagerTest, EachShownAdReportsFailureOnceAfterOneSecondOfGameTime) {
    auto manager = AdsManager::Instance();
    EXPECT_EQ(manager->GameObject()->Name(), "AdsManager");
    EXPECT_TRUE(AdsManager::Exist());
    EXPECT_EQ(AdsManager::Instance(), manager);

    // All four are accepted, but only the first two carry a recording callback, so two answers are
    // due.
    EXPECT_EQ(AdsManager::ShowRewarded(nullptr, Record(), "none"), Result::OK);
    EXPECT_EQ(AdsManager::ShowInter(nullptr, Record(), "none"), Result::OK);
    EXPECT_EQ(AdsManager::ShowInter("none"), Result::OK); // never calls back
    EXPECT_EQ(AdsManager::ShowRewarded(nullptr, AdsManager::Callback(), "none"), Result::OK);

    // 25 frames of 0.02 make 0.5 seconds; the frozen 100 add nothing; 24 more reach 0.98, still
    // short of one second; the last two reach 1.02. Stopping a frame short and going a frame past
    // keeps rounding from deciding the result.
    Steps(25, 0.02f);
    Engine::Time::SetTimeScale(0.0f);
    Steps(100, 0.02f); // the wait is frozen with the game's time
    EXPECT_TRUE(answers.empty());
    Engine::Time::SetTimeScale(1.0f);
    Steps(24, 0.02f);
    EXPECT_TRUE(answers.empty());
    Steps(2, 0.02f);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    Steps(100);
    EXPECT_EQ(answers.size(), 2u);

    // The simulation's answer is a setting of the manager (tests stand in a watched ad with it).
    manager->SetSimulatedResult(true);
    AdsManager::ShowRewarded(nullptr, Record(), "none");
    Steps(51, 0.02f);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItselfAndDestroyingTheFirstDropsItsRunningAd) {
    auto first = AdsManager::Instance();
    auto other = Engine::GameObject::Create("another");
    auto second = other->AddComponent<AdsManager>();
    Step();
    EXPECT_FALSE(Engine::IsAlive(other));
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(first->GameObject()->Scene(), Engine::SceneManager::DontDestroyOnLoadScene());

    AdsManager::ShowRewarded(nullptr, Record(), "none");
    // The ad is still waiting here. The frames that follow would bring its answer if destroying
    // the manager did not drop it.
    AdsManager::Destroy(false);
    EXPECT_FALSE(AdsManager::Exist());
    Steps(100);
    EXPECT_FALSE(Engine::IsAlive(first));
    EXPECT_TRUE(answers.empty());

    AdsManager::Destroy(true); // nothing registered: nothing happens
    auto third = AdsManager::Instance();
    EXPECT_NE(third, first);
    AdsManager::Destroy(true);
    EXPECT_FALSE(Engine::IsAlive(third));
}

TEST_F(AdsManagerTest, TheTermsFlowAcceptsAtOnceWhenSomeoneListens) {
    auto flow = Engine::GameObject::Create("terms")->AddComponent<Game::Ads::TermsAndPrivacyFlow>();
    // Nobody listens yet, and this run is not kept for later: the subscriber gets one answer, from
    // the second StartFlow, within the call itself.
    flow->StartFlow();
    flow->e_onTermsAccepted.Subscribe(Engine::Action<bool>([this](bool accepted) { answers.push_back(accepted); }));
    flow->StartFlow();
    EXPECT_EQ(answers, std::vector<bool>{true});
}
