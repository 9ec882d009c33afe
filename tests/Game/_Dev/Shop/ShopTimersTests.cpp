/*
 * Checks the countdowns of limited goods and the building of the recommendation page. The timer
 * tests drive ShopItemTimersController either directly through StepTimers or through simulated
 * frames after OnStartGame. The recommendation tests use a small catalogue with known ids, build
 * pages from it and compare the ids by position, since the leading slots have fixed kinds while
 * the rest is drawn at random. Seeding the engine's generator keeps those draws repeatable.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Math/RandomGenerator.h"
#include "Game/_Dev/Shop/Scripts/ShopItemTimersController.h"
#include "Game/_Dev/Shop/Scripts/ShopItemsPresenter.h"
#include "Game/_Dev/Shop/Scripts/ShopRecommendationController.h"
#include "ShopTesting.h"

using namespace ShopTesting;
using Game::Meta::ShopItemTimersController;
using Game::Meta::ShopItemsPresenter;
using Game::Meta::ShopRecommendationController;

namespace {

// Price and contents are fillers here; the limit time is what the tests vary. It becomes the
// countdown's duration in seconds.
ShopItemConfigPtr Limited(const std::string& id, float limitTime) {
    auto good = Good(id, ShopItemCategory::Sets, 1, {Currency(1)});
    good->LimitTime = limitTime;
    return good;
}

class ShopTimers : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        provider.SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {a, b}));
    }
    // The limits differ widely on purpose: b runs through a whole cycle within a few steps while
    // a, at 1000, stays far from its end.
    ShopItemConfigPtr a = Limited("a", 1000), b = Limited("b", 3);
    ShopItemConfigsProvider provider;
};

} // namespace

TEST_F(ShopTimers, CountdownsStartEmptyRestartTogetherAndCycleForever) {
    ShopItemTimersController timers(provider);
    std::vector<float> reportsOfA;
    // Subscribed before the first step, so the list would also catch a report sent by the restart.
    timers.GetTimer(a)->OnTimeChanged.Subscribe([&](float time) { reportsOfA.push_back(time); });
    EXPECT_EQ(timers.GetTimer(a)->GetTime(), 0.0f);
    EXPECT_TRUE(timers.GetTimer(a)->IsPlaying());

    // a completes first and restarts both; b, stepped after it, loses its first second at once.
    timers.StepTimers();
    EXPECT_EQ(timers.GetTimer(a)->GetTime(), 1000.0f);
    EXPECT_EQ(timers.GetTimer(b)->GetTime(), 2.0f);
    // The restart put a at 1000 without a report, so listeners hear of ordinary countdown steps
    // but not of this jump.
    EXPECT_TRUE(reportsOfA.empty());

    // Starting from 2, b goes to 1 and 0, spends the third step on completing and returning to 3,
    // then goes to 2 and 1. Reaching 0 and restarting are therefore separate steps, and a limit of
    // 3 takes four steps per cycle.
    std::vector<float> seenOfB;
    for (int i = 0; i < 5; ++i) {
        timers.StepTimers();
        seenOfB.push_back(timers.GetTimer(b)->GetTime());
    }
    // Down to 0, one step to complete and restart at 3, then down again.
    EXPECT_EQ(seenOfB, (std::vector<float>{1, 0, 3, 2, 1}));
    // a keeps falling through 997 at the step where b restarts, so b's completion leaves a alone,
    // unlike a's completion in the first step.
    EXPECT_EQ(reportsOfA, (std::vector<float>{999, 998, 997, 996, 995}));
}

TEST_F(ShopTimers, AGoodAskedForLaterGetsItsCountdownThen) {
    ShopItemTimersController timers(provider);
    const auto late = Limited("late", 10);
    const auto timer = timers.GetTimer(late);
    // A second request must return the same countdown, not a fresh one, or holders of the first
    // would listen to a timer that no longer counts for the good.
    EXPECT_EQ(timers.GetTimer(late), timer);
    EXPECT_EQ(timer->GetDuration(), 10.0f);
    // The late good is appended after those the controller took from the provider, so the existing
    // order stays stable.
    EXPECT_EQ(Ids({timers.Timers()[0].first, timers.Timers()[1].first, timers.Timers()[2].first}),
              (std::vector<std::string>{"a", "b", "late"}));
    // The map holds one countdown per good even when a page lists it twice.
    ShopItemConfigsProvider twice;
    twice.SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {a, a}));
    EXPECT_EQ(ShopItemTimersController(twice).Timers().size(), 1u);
}

TEST_F(ShopTimers, TheRoutineStepsOncePerSecondOfGameTimeUntilStopped) {
    ShopItemTimersController timers(provider);
    timers.OnStartGame();
    // A known value far from both ends keeps a completion or restart from blurring the one-second
    // steps checked below.
    timers.GetTimer(a)->SetTime(500);
    // 49 frames of 0.02 make 0.98 seconds, just short of a step. The next two bring the total to
    // 1.02 and must cause exactly one step.
    Steps(49, 0.02f);
    EXPECT_EQ(timers.GetTimer(a)->GetTime(), 500.0f);
    Steps(2, 0.02f);
    EXPECT_EQ(timers.GetTimer(a)->GetTime(), 499.0f);
    // With the time scale at 0, a hundred frames add no game time, so the countdown has to hold
    // still.
    Engine::Time::SetTimeScale(0);
    Steps(100, 0.02f);
    EXPECT_EQ(timers.GetTimer(a)->GetTime(), 499.0f);
    // The scale goes back to 1 before the routine is stopped. Otherwise the two seconds of frames
    // that follow would prove nothing about OnFinishGame, as time would still be frozen.
    Engine::Time::SetTimeScale(1);
    timers.OnFinishGame();
    Steps(100, 0.02f);
    EXPECT_EQ(timers.GetTimer(a)->GetTime(), 499.0f);
}

namespace {

// Adds a catalogue to the hero roster. Leaving out the goods of the locked Max and Lisa, it offers
// eleven goods: roman, two weapons, one detail, four materials, two sets and one currency good.
// That is more than the eight a full page holds, so the draws have a real choice.
class ShopRecommendations : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        Engine::RandomGenerator::ResetSeedSequence(7);
        provider = std::make_shared<ShopItemConfigsProvider>();
        provider->SetPage(ShopCategory::Characters,
                          Page(ShopCategory::Characters, {Good("max", ShopItemCategory::Characters, 1, {Hero(MAX)}),
                                                          Good("roman", ShopItemCategory::Characters, 1, {Hero(ROMAN)}),
                                                          Good("lisa", ShopItemCategory::Characters, 1, {Hero(LISA)})}));
        // The detail shares the weapons page and is told apart by its own category, so dropping
        // this page takes away both kinds.
        provider->SetPage(ShopCategory::Weapons, Page(ShopCategory::Weapons, {Good("w1", ShopItemCategory::Weapons, 1, {Currency(1)}),
                                                                              Good("d1", ShopItemCategory::Detail, 1, {Currency(1)}),
                                                                              Good("w2", ShopItemCategory::Weapons, 1, {Currency(1)})}));
        provider->SetPage(ShopCategory::Materials, Page(ShopCategory::Materials, {Good("m1", ShopItemCategory::Materials, 1, {Currency(1)}),
                                                                                  Good("m2", ShopItemCategory::Materials, 1, {Currency(1)}),
                                                                                  Good("m3", ShopItemCategory::Materials, 1, {Currency(1)}),
                                                                                  Good("m4", ShopItemCategory::Materials, 1, {Currency(1)})}));
        provider->SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {Good("s1", ShopItemCategory::Sets, 1, {Currency(1)}),
                                                                        Good("s2", ShopItemCategory::Sets, 1, {Currency(1)})}));
        provider->SetPage(ShopCategory::Currency, Page(ShopCategory::Currency, {Good("c1", ShopItemCategory::Currency, 1, {Currency(1)})}));
    }

    // Makes a new controller per call, so nothing carries over between pages except the state of
    // the random generator. The heroes are passed by hand because OnStartGame is not called. The
    // provider field is read at call time, so a test may replace it first.
    std::vector<std::string> Build() {
        ShopRecommendationController controller(provider);
        controller.SetHeroesController(heroes);
        return Ids(controller.CreateRecommendationPage().GetItems());
    }

    std::shared_ptr<ShopItemConfigsProvider> provider;
};

bool Has(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

TEST_F(ShopRecommendations, CharacterFiltersSplitThePageByUnlocking) {
    const auto page = provider->GetShopPageConfig(ShopCategory::Characters);
    // Both filters keep the page's order, which is why max is expected before lisa.
    EXPECT_EQ(Ids(ShopItemsPresenter::GetUnlockedCharacterItems(page.get(), heroes.get())), std::vector<std::string>{"roman"});
    EXPECT_EQ(Ids(ShopItemsPresenter::GetNonUnlockedCharacterItems(page.get(), heroes.get())), (std::vector<std::string>{"max", "lisa"}));
}

TEST_F(ShopRecommendations, PageHoldsTheLastHeroAWeaponTheDetailMaterialsAndAFill) {
    // The generator is not reseeded between rounds, so they go through different draws, while the
    // seed from SetUp keeps the whole run repeatable.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const auto ids = Build();
        // An assertion that ends the test, because the lines below index into the list.
        ASSERT_EQ(ids.size(), 8u);
        EXPECT_EQ(ids[0], "roman");
        EXPECT_TRUE(ids[1] == "w1" || ids[1] == "w2") << ids[1];
        EXPECT_EQ(ids[2], "d1");
        EXPECT_EQ(ids[3][0], 'm');
        EXPECT_EQ(ids[4][0], 'm');
        // Locked heroes' goods never fill the page; no good twice.
        EXPECT_FALSE(Has(ids, "max"));
        EXPECT_FALSE(Has(ids, "lisa"));
        // Sorting puts equal ids side by side, where adjacent_find can spot them. A copy is sorted
        // so that ids keeps the page order.
        std::vector<std::string> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    }
    // The draws come from the engine's random: a fixed seed gives the same page.
    Engine::RandomGenerator::ResetSeedSequence(11);
    const auto first = Build();
    Engine::RandomGenerator::ResetSeedSequence(11);
    EXPECT_EQ(Build(), first);
}

TEST_F(ShopRecommendations, TheLatestUnlockedHeroLeads) {
    heroes->GetHeroData(MAX)->CommonStats->Rank->SetValue(1);
    // Rank 1 unlocks Max, and an unlock time one hour after Roman's makes him the latest. The rank
    // alone would leave the order to whatever times the two already had.
    heroes->GetHeroData(MAX)->UnlockedTime = heroes->GetHeroData(ROMAN)->UnlockedTime + std::chrono::hours(1);
    EXPECT_EQ(Build()[0], "max");
}

TEST_F(ShopRecommendations, AnEmptyFillPoolLeavesTheMainGoodsTheDetailAndTheMaterials) {
    // Max is still locked, so once the leading slots are taken nothing remains to fill with. The
    // single material is used once and not repeated for the second material slot, which leaves
    // four goods.
    provider = std::make_shared<ShopItemConfigsProvider>();
    provider->SetPage(ShopCategory::Characters, Page(ShopCategory::Characters, {Good("roman", ShopItemCategory::Characters, 1, {Hero(ROMAN)}),
                                                                                Good("max", ShopItemCategory::Characters, 1, {Hero(MAX)})}));
    provider->SetPage(ShopCategory::Weapons, Page(ShopCategory::Weapons, {Good("w1", ShopItemCategory::Weapons, 1, {Currency(1)}),
                                                                          Good("d1", ShopItemCategory::Detail, 1, {Currency(1)})}));
    provider->SetPage(ShopCategory::Materials, Page(ShopCategory::Materials, {Good("m1", ShopItemCategory::Materials, 1, {Currency(1)})}));
    EXPECT_EQ(Build(), (std::vector<std::string>{"roman", "w1", "d1", "m1"}));
}

TEST_F(ShopRecommendations, AMissingPageOrKindGivesAShorterPageAndAWarning) {
    struct Case {
        const char* name;
        std::vector<ShopCategory> dropped;
        const char* warning;
        std::size_t size;
    };
    // A copy of the pages, so it outlives the provider that the loop replaces.
    const auto full = provider->Pages();
    // Without the materials page seven goods remain besides those of locked heroes: roman, w1, w2,
    // d1, s1, s2 and c1, and the page takes them all. An empty catalogue gives an empty page and a
    // warning rather than a failure.
    for (const Case& c : {Case{"no weapons page", {ShopCategory::Weapons},
                               "The recommendation page has no weapon goods to draw from and is built shorter", 7},
                          Case{"no materials page", {ShopCategory::Materials},
                               "The recommendation page has no materials to draw from and is built shorter", 7},
                          Case{"empty catalogue", {ShopCategory::Characters, ShopCategory::Weapons, ShopCategory::Materials, ShopCategory::Sets,
                                                   ShopCategory::Currency},
                               "The recommendation page has no goods to draw from and is built shorter", 0}}) {
        SCOPED_TRACE(c.name);
        provider = std::make_shared<ShopItemConfigsProvider>();
        for (const auto& [category, page] : full)
            if (std::find(c.dropped.begin(), c.dropped.end(), category) == c.dropped.end()) provider->SetPage(category, page);
        // Cleared for each case, so the warning found below must come from this case's Build.
        log->Clear();
        EXPECT_EQ(Build().size(), c.size);
        EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, c.warning));
    }
}

TEST_F(ShopRecommendations, StartBuildsOrKeepsThePageAndTicksRebuildIt) {
    ShopRecommendationController controller(provider);
    controller.OnStartGame(); // takes the heroes controller from the scene context
    EXPECT_EQ(controller.Page().GetItems().size(), 8u);
    EXPECT_EQ(controller.Page().GetItems()[0]->ProductId, "roman");
    EXPECT_EQ(controller.GetRemainingTime(), 30.0f);
    EXPECT_TRUE(controller.Countdown()->IsPlaying());

    ShopItemConfigPtr c1;
    provider->TryGetItem("c1", c1);
    // A page of one good serves as a marker: as long as c1 stands alone, no rebuild has happened.
    controller.SetupItemConfigs({c1});
    // 29.5 of the 30 seconds pass, which leaves 0.5 and the marker page in place. The next tick
    // brings the time to exactly 0, as these values have exact float forms, and the short one
    // after it triggers the rebuild.
    controller.OnTick(29.5f);
    EXPECT_EQ(Ids(controller.Page().GetItems()), std::vector<std::string>{"c1"});
    controller.OnTick(0.5f);
    controller.OnTick(0.02f); // the tick that finds nothing left completes
    EXPECT_EQ(controller.Page().GetItems().size(), 8u);
    // The countdown restarts at the full 30; the 0.02 of the completing tick is not taken off.
    EXPECT_EQ(controller.GetRemainingTime(), 30.0f);

    // A restored page with time left is kept; with none it is rebuilt.
    for (const float remaining : {12.0f, 0.0f}) {
        ShopRecommendationController restored(provider);
        // Time and goods are restored before OnStartGame, because that is where the choice between
        // keeping and rebuilding is made. With 12 seconds left c1 stays and the count goes on from
        // 12; with 0 the page has eight goods and 30 seconds again.
        restored.SetRemainingTime(remaining);
        restored.SetupItemConfigs({c1});
        restored.OnStartGame();
        EXPECT_EQ(restored.Page().GetItems().size(), remaining > 0 ? 1u : 8u) << remaining;
        EXPECT_EQ(restored.GetRemainingTime(), remaining > 0 ? remaining : 30.0f);
        EXPECT_TRUE(restored.Countdown()->IsPlaying());
    }
}
