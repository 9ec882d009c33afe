/*
 * Checks how the shop's state goes into one JSON record and comes back: the wallet, a countdown
 * for each product and the recommendation page. The loader is handed only the repository, while
 * the wallet is static and the screen is registered in the camp context, so the fixture
 * initialises and registers a ShopView before a test saves or loads. On loading, the seconds
 * between the two times held by TimeService are taken off the countdowns. The last test covers
 * what stops working when the screen is destroyed.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Text.h"
#include "Game/_Dev/Shop/Scripts/ShopSaveLoader.h"
#include "Game/_Dev/Shop/Scripts/ShopView.h"
#include "Modules/SaveSystem/Time/TimeService.h"
#include "ShopTesting.h"
#include "Support/MemoryRepository.h"

using namespace ShopTesting;
using Game::Meta::ShopSaveLoader;
using Game::Meta::ShopView;

namespace {

class ShopSave : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        provider = std::make_shared<ShopItemConfigsProvider>();
        auto limited = Good("limited", ShopItemCategory::Sets, 5, {Currency(1)});
        // The ceiling for this good's countdown. The loading tests save values above it, 120 and
        // 250, to show when it applies.
        limited->LimitTime = 100;
        provider->SetPage(ShopCategory::Characters, Page(ShopCategory::Characters, {Good("roman", ShopItemCategory::Characters, 1, {Hero(ROMAN)})}));
        provider->SetPage(ShopCategory::Weapons, Page(ShopCategory::Weapons, {Good("w1", ShopItemCategory::Weapons, 1, {Currency(1)}),
                                                                              Good("d1", ShopItemCategory::Detail, 1, {Currency(1)})}));
        provider->SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {limited}));
        view = MakeView();
        // A test that does not call SetTimes loads as if no time had passed: a saved 17 comes back
        // as 17.
        time = Engine::GameObject::Create("Time")->AddComponent<Modules::SaveSystem::TimeService>();
    }

    // Builds another screen over the same provider and checkout. OnInitGame is enough for the
    // timers and the recommendation controller to be usable; OnStartGame is left to the tests that
    // need it. The old screen is removed from the camp context before the new one is added, so a
    // later load fills the new one.
    std::shared_ptr<ShopView> MakeView() {
        auto made = Engine::GameObject::Create("Shop")->AddComponent<ShopView>();
        made->SetShopItemConfigsProvider(provider);
        made->SetShopCheckout(checkout);
        made->OnInitGame();
        Corvel::Contexts::CampContextAPI::DelShopView(*camp);
        Corvel::Contexts::CampContextAPI::AddShopView(*camp, made);
        return made;
    }

    ShopItemConfigPtr Item(const std::string& id) const {
        ShopItemConfigPtr item;
        provider->TryGetItem(id, item);
        return item;
    }

    // The timer is used without a null check, so the id must name a good for which the screen
    // holds a countdown.
    float Remaining(const std::shared_ptr<ShopView>& shop, const std::string& id) const {
        return shop->ItemTimersController()->GetTimer(Item(id))->GetTime();
    }

    std::shared_ptr<ShopItemConfigsProvider> provider;
    std::shared_ptr<ShopView> view;
    std::shared_ptr<Modules::SaveSystem::TimeService> time;
    TestSupport::MemoryRepository repository;
    ShopSaveLoader loader;
};

} // namespace

TEST_F(ShopSave, RecordHoldsTheWalletTheCountdownsAndThePage) {
    ShopManager::HardCurrency().SetValue(42);
    view->ItemTimersController()->GetTimer(Item("limited"))->SetTime(70);
    view->RecommendationController()->SetRemainingTime(12.5f);
    view->RecommendationController()->SetupItemConfigs({Item("d1"), Item("roman")});
    loader.SaveGame(repository);
    // The countdowns follow the order in which SetUp set the pages, and goods that were never
    // started are written as 0.0. The recommended ids keep the order of their page.
    EXPECT_EQ(repository.records.at("ShopSaveData"),
              R"({"HardCurrency":42,"TimersData":[{"ProductId":"roman","RemainingTime":0.0},{"ProductId":"w1","RemainingTime":0.0},)"
              R"({"ProductId":"d1","RemainingTime":0.0},{"ProductId":"limited","RemainingTime":70.0}],)"
              R"("RecommendedSaveData":{"DailyUpdateRemainingTime":12.5,"ItemsId":["d1","roman"]}})");
}

TEST_F(ShopSave, LoadingRestoresEverythingLessTheSecondsSinceTheSave) {
    // The saved 120 is above the limit of 100 for "limited". Expecting 70 fixes the order of the
    // steps: the 50 seconds come off first and the limit is applied afterwards. The other way
    // round would give 50.
    repository.records["ShopSaveData"] =
        R"({"HardCurrency":77,"TimersData":[{"ProductId":"limited","RemainingTime":120},{"ProductId":"roman","RemainingTime":80},)"
        R"({"ProductId":"gone","RemainingTime":5},{"ProductId":"w1","RemainingTime":30}],)"
        R"("RecommendedSaveData":{"DailyUpdateRemainingTime":25,"ItemsId":["w1","gone","d1"]}})";
    time->SetTimes("12/18/2026 08:00:00", "12/18/2026 08:00:50");
    log->Clear();
    loader.LoadGame(repository);
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 77);
    // Restoring the wallet must not trigger a save of its own.
    EXPECT_FALSE(log->Contains("SaveGame"));
    // 50 s passed: 120 gives 70, 80 gives 30, 30 gives 0 (never below).
    EXPECT_EQ(Remaining(view, "limited"), 70.0f);
    EXPECT_EQ(Remaining(view, "roman"), 30.0f);
    EXPECT_EQ(Remaining(view, "w1"), 0.0f);
    EXPECT_EQ(view->RecommendationController()->GetRemainingTime(), 0.0f);
    // The unknown id is skipped and the remaining ones keep their order.
    EXPECT_EQ(Ids(view->RecommendationController()->Page().GetItems()), (std::vector<std::string>{"w1", "d1"}));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "SHOPSAVELOADER: Item gone could not be loaded, because it could not be found."));

    // A restored countdown of 0 makes the page be rebuilt at game start.
    view->OnStartGame();
    // The restored page began with w1, so finding roman first shows that it was replaced.
    EXPECT_EQ(view->RecommendationController()->Page().GetItems()[0]->ProductId, "roman");
    EXPECT_EQ(view->RecommendationController()->GetRemainingTime(), 30.0f);
}

TEST_F(ShopSave, ASavedTimeAboveTheLimitIsCutAndARoundTripChangesNothing) {
    // This record has no recommendation part, and loading it still restores the wallet and the
    // countdown.
    repository.records["ShopSaveData"] = R"({"HardCurrency":3,"TimersData":[{"ProductId":"limited","RemainingTime":250}]})";
    loader.LoadGame(repository);
    EXPECT_EQ(Remaining(view, "limited"), 100.0f);

    view->RecommendationController()->SetRemainingTime(17);
    view->RecommendationController()->SetupItemConfigs({Item("w1")});
    loader.SaveGame(repository);
    const std::string saved = repository.records.at("ShopSaveData");
    // The wallet outlives the screen, so it is reset by hand. Otherwise the 3 expected below could
    // be left over from before the load.
    ShopManager::HardCurrency().SetValue(0);
    auto fresh = MakeView();
    loader.LoadGame(repository);
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 3);
    EXPECT_EQ(Remaining(fresh, "limited"), 100.0f);
    EXPECT_EQ(fresh->RecommendationController()->GetRemainingTime(), 17.0f);
    // Saving again from the new screen must give the same text, which compares every saved field
    // at once.
    loader.SaveGame(repository);
    EXPECT_EQ(repository.records.at("ShopSaveData"), saved);
}

// With an empty repository the load leaves the wallet at 9 and the countdowns at 0, and no page is
// generated.
TEST_F(ShopSave, WithoutARecordNothingIsSet) {
    ShopManager::HardCurrency().SetValue(9);
    loader.LoadGame(repository);
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 9);
    EXPECT_EQ(Remaining(view, "limited"), 0.0f);
    EXPECT_FALSE(view->RecommendationController()->IsGeneratePage());
}

TEST_F(ShopSave, TheMoneyTextFollowsTheWalletOnlyWhileTheScreenLives) {
    auto text = Engine::GameObject::Create("Money")->AddComponent<Engine::UI::Text>();
    view->SetHardCurrencyText(text);
    ShopManager::HardCurrency().SetValue(5);
    // Starting the screen writes the current balance at once. Later changes arrive through the
    // wallet's notification.
    view->OnStartGame();
    EXPECT_EQ(text->GetText(), "5");
    ShopManager::AddMoney(10);
    EXPECT_EQ(text->GetText(), "15");

    Engine::DestroyImmediate(view->GameObject());
    // Drops the fixture's own reference, so the test does not keep the destroyed screen alive.
    view.reset();
    ShopManager::AddMoney(10);
    EXPECT_EQ(text->GetText(), "15");
    // The purchase observer went with the screen: the checkout grants and charges nothing now.
    checkout->BuyShopItem(Item("limited"), 5, 1);
    // 5 + 10 + 10 = 25. A working observer would have added 1 and taken 5, leaving 21.
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 25);
}
