/*
 * Drives purchases from the checkout to the wallet, the heroes and the inventory. BuyShopItem
 * raises either the failed event with a message or the success event, and the observer answers
 * success by finding the id in the provider, granting the good's components and taking the price.
 * The tests therefore buy through the checkout in some cases and raise the success event by hand
 * in others. The balance sits behind static ShopManager calls and not in the fixture, so tests set
 * it before buying.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "Game/_Dev/Shop/Scripts/ShopItemPurchaseObserver.h"
#include "ShopTesting.h"

using namespace ShopTesting;
using Engine::LogLevel;
using InventoryTesting::Describe;
using InventoryTesting::MakeConfig;
using InventoryTesting::MakeItem;
using InventoryTesting::MakeStack;

namespace {

class ShopPurchase : public ShopFixture {
protected:
    // The base SetUp runs first because it provides the checkout used below. The kit and weapon
    // components are shared between combo and the single goods, so buying either way must end with
    // the same stock: wood:8, nails:2 and one of each blueprint.
    void SetUp() override {
        ShopFixture::SetUp();
        wood = MakeConfig(MakeStack("wood", 20));
        nails = MakeConfig(MakeStack("nails", 20));
        for (const char* id : {"barrel_bp", "handle_bp", "scope_bp"}) {
            auto detail = std::make_shared<Game::Meta::DetailConfig>();
            // The detail id is the blueprint id without its last three characters: barrel_bp gives
            // barrel.
            detail->Id = std::string(id).substr(0, std::string(id).size() - 3);
            detail->DetailBlueprint = MakeConfig(MakeStack(id, 10));
            details.push_back(detail);
        }
        auto kit = std::make_shared<ItemsKitShopComponent>();
        kit->Items = {{wood, 3}, {nails, 2}};
        auto weapon = std::make_shared<WeaponShopComponent>();
        weapon->DetailConfigs = details;
        auto unlock = std::make_shared<UnlockDetailShopComponent>();
        // This is barrel, which the weapon component lists too. Combo and blueprints thus offer
        // its blueprint twice, and the tests still expect one in stock.
        unlock->DetailConfig = details[0];

        provider = std::make_shared<ShopItemConfigsProvider>();
        provider->SetPage(ShopCategory::Characters, Page(ShopCategory::Characters, {
            Good("roman", ShopItemCategory::Characters, 50, {Hero(ROMAN)}),
            Good("max", ShopItemCategory::Characters, 40, {Hero(MAX)}),
            Good("nobody", ShopItemCategory::Characters, 40, {Hero("Nobody_UpgradesList")}),
        }));
        provider->SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {
            Good("kit", ShopItemCategory::Sets, 20, {kit}),
            // Granted in the fixed order whatever the listed order: currency, hero, kit, weapon, step.
            Good("combo", ShopItemCategory::Sets, 30, {Units(wood), weapon, kit, Hero(MAX), Currency(100), unlock}),
            Good("twice", ShopItemCategory::Sets, 1, {Currency(7)}),
        }));
        // The id "twice" is also on the Sets page, worth 7 there and 999 here, so the amount
        // credited shows which page the lookup used.
        provider->SetPage(ShopCategory::Weapons, Page(ShopCategory::Weapons, {
            Good("blueprints", ShopItemCategory::Weapons, 25, {weapon, unlock}),
            Good("twice", ShopItemCategory::Weapons, 1, {Currency(999)}),
        }));
        provider->SetPage(ShopCategory::Materials, Page(ShopCategory::Materials, {Good("wood", ShopItemCategory::Materials, 2, {Units(wood)})}));
        provider->SetPage(ShopCategory::Currency, Page(ShopCategory::Currency, {Good("gems", ShopItemCategory::Currency, 30, {Currency(100)})}));
        // The observer is started before a test can add its own success handler. The combo test
        // depends on this order, because its handler reads the wallet after the observer has
        // changed it.
        observer = std::make_shared<ShopItemPurchaseObserver>(checkout, provider);
        observer->OnStartGame();
        checkout->OnItemPurchaseFailed.Subscribe([this](std::string message) { failures.push_back(message); });
    }

    // The result stays null unless the provider finds the id.
    ShopItemConfigPtr Item(const std::string& id) const {
        ShopItemConfigPtr item;
        provider->TryGetItem(id, item);
        return item;
    }

    // The price is the total for the purchase, not a unit price: the wood good is listed at 2, and
    // five of them are bought with a price of 10.
    void Buy(const std::string& id, int price, int count = 1) { checkout->BuyShopItem(Item(id), price, count); }
    static int Wallet() { return ShopManager::HardCurrency().Value(); }

    Game::Meta::InventoryItemConfigPtr wood, nails;
    std::vector<std::shared_ptr<Game::Meta::DetailConfig>> details;
    std::shared_ptr<ShopItemConfigsProvider> provider;
    std::shared_ptr<ShopItemPurchaseObserver> observer;
    // Messages of the failed event in order of arrival. A test that runs several cases empties it
    // between them.
    std::vector<std::string> failures;
};

} // namespace

TEST_F(ShopPurchase, WalletLogsSavesAndRefusesToGoNegative) {
    // Counts real changes of the balance. Adding 0 logs and saves but does not notify, and the
    // refused spend does not either, so +30, -30 and the set to 12 make the 3 expected at the end.
    int changes = 0;
    auto counter = Engine::Action<int>([&](int) { ++changes; });
    ShopManager::HardCurrency().Subscribe(counter);
    ShopManager::AddMoney(0);
    EXPECT_EQ(log->Messages()[0], "Add money +0 (0)");
    EXPECT_EQ(Count("SaveGame"), 1);
    EXPECT_EQ(changes, 0);
    ShopManager::AddMoney(30);
    EXPECT_TRUE(ShopManager::SpendMoney(30));
    EXPECT_TRUE(ShopManager::CanSpendMoney(0));
    log->Clear();
    EXPECT_FALSE(ShopManager::SpendMoney(1));
    EXPECT_EQ(Wallet(), 0);
    // The log was cleared just before the refused spend, so comparing the whole list also proves
    // that a refusal does not save.
    EXPECT_EQ(log->Messages(), std::vector<std::string>{"Cannot spend money -1 (0)"});
    EXPECT_EQ(log->Messages(LogLevel::Error).size(), 1u);
    ShopManager::SetMoney(12);
    EXPECT_TRUE(log->Contains("Set money 12 (12)"));
    EXPECT_EQ(changes, 3);
    ShopManager::HardCurrency().Unsubscribe(counter);
}

TEST_F(ShopPurchase, EachComponentKindIsGrantedAfterTheSpendAndTheCheckoutSavesLast) {
    ShopManager::HardCurrency().SetValue(100);
    std::vector<std::string> order;
    checkout->OnItemPurchaseSuccess.Subscribe([&](std::string id, int count, int price) {
        order.push_back(id + " x" + std::to_string(count) + " for " + std::to_string(price) + ", wallet " + std::to_string(Wallet()));
    });
    log->Clear();
    Buy("combo", 30, 5);
    // The earlier subscriber (the observer) has granted by the time the later one runs.
    EXPECT_EQ(order, std::vector<std::string>{"combo x5 for 30, wallet 170"});
    // The currency part is credited before the price is taken: 100 + 100 = 200, then 200 - 30 =
    // 170. The price is charged once although the count is 5.
    EXPECT_EQ(log->Messages(LogLevel::Info)[0], "Add money +100 (200)");
    EXPECT_EQ(log->Messages(LogLevel::Info)[2], "Spend money -30 (170)");
    // The checkout's save comes after every grant: only the saver's own lines follow it.
    const auto messages = log->Messages();
    // Searching from the end finds the last save, so the range from rbegin() to lastSave holds
    // just the lines written after it.
    const auto lastSave = std::find(messages.rbegin(), messages.rend(), std::string("SaveGame"));
    ASSERT_NE(lastSave, messages.rend());
    EXPECT_TRUE(std::all_of(messages.rbegin(), lastSave, [](const std::string& line) { return line.rfind("AppSaver:", 0) == 0; }));
    // base() points one past the SaveGame entry, so a smaller position means the spend was logged
    // before that save.
    EXPECT_LT(std::find(messages.begin(), messages.end(), std::string("Spend money -30 (170)")), lastSave.base());
    EXPECT_EQ(Rank(MAX), 1);
    // Kit amounts once, one blueprint per detail, the step good's count.
    EXPECT_EQ(Describe(*storage), "wood:8 nails:2 barrel_bp:1 handle_bp:1 scope_bp:1");
    EXPECT_TRUE(failures.empty());
}

TEST_F(ShopPurchase, CountMattersOnlyForStepGoods) {
    ShopManager::HardCurrency().SetValue(100);
    Buy("kit", 20, 5);
    Buy("wood", 10, 5);
    Buy("blueprints", 25, 5);
    // Wood is 3 from the kit plus 5 from the wood good. The count of 5 changes nothing for the kit
    // or the blueprints.
    EXPECT_EQ(Describe(*storage), "wood:8 nails:2 barrel_bp:1 handle_bp:1 scope_bp:1");
    // 100 - 20 - 10 - 25 = 45.
    EXPECT_EQ(Wallet(), 45);
}

TEST_F(ShopPurchase, RefusedPurchasesChargeAndGrantNothing) {
    struct Case {
        const char* id;
        int wallet;
        int price;
        const char* failure;
    };
    // The kit is one short, 19 against 20. The second good is affordable, but its hero has no rank
    // upgrade, so each case meets a different refusal.
    for (const Case& c : {Case{"kit", 19, 20, ShopCheckout::NOT_ENOUGH_MONEY_MESSAGE},
                          Case{"nobody", 100, 40, ShopCheckout::HERO_CANNOT_RANK_UP_MESSAGE}}) {
        SCOPED_TRACE(c.id);
        ShopManager::HardCurrency().SetValue(c.wallet);
        failures.clear();
        // Cleared after the wallet is set, so the save count below covers the purchase alone.
        log->Clear();
        int successes = 0;
        auto counter = Engine::Action<std::string, int, int>([&](std::string, int, int) { ++successes; });
        checkout->OnItemPurchaseSuccess.Subscribe(counter);
        Buy(c.id, c.price);
        checkout->OnItemPurchaseSuccess.Unsubscribe(counter);
        EXPECT_EQ(failures, std::vector<std::string>{c.failure});
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(Wallet(), c.wallet);
        EXPECT_EQ(Count("SaveGame"), 0);
        EXPECT_EQ(Describe(*storage), "");
    }
    // Each pass clears the log, so what is left here comes from the last case. The "nobody" case
    // has to stay last for this line to hold.
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "No rank upgrade for hero Nobody_UpgradesList"));
}

TEST_F(ShopPurchase, HeroGoodsRankUpUntilTheTopAndThenAreRefused) {
    ShopManager::HardCurrency().SetValue(500);
    Buy("roman", 50);
    Buy("roman", 50);
    EXPECT_EQ(Rank(ROMAN), 3);
    EXPECT_EQ(Wallet(), 400);
    // Roman is at rank 3, his top, after two purchases. The checkout refuses the third, so the
    // balance stays at 500 - 100 = 400.
    Buy("roman", 50);
    EXPECT_EQ(Rank(ROMAN), 3);
    EXPECT_EQ(Wallet(), 400);
    EXPECT_EQ(failures, std::vector<std::string>{ShopCheckout::HERO_CANNOT_RANK_UP_MESSAGE});

    // Whoever raises the success event, a hero at the top is not charged.
    checkout->OnItemPurchaseSuccess.Invoke(std::string("roman"), 1, 50);
    EXPECT_EQ(Wallet(), 400);
    // The first rank unlocks Max and stamps the time.
    Buy("max", 40);
    EXPECT_TRUE(heroes->IsHeroUnlocked(MAX));
    EXPECT_NE(heroes->GetHeroData(MAX)->UnlockedTime, Game::Gameplay::HeroData::MinDateTime());
}

TEST_F(ShopPurchase, EventsFromOtherRaisersFollowTheSameRules) {
    ShopManager::HardCurrency().SetValue(10);
    // An unknown product is ignored; a duplicated id is granted from the earlier page.
    checkout->OnItemPurchaseSuccess.Invoke(std::string("unknown"), 1, 5);
    EXPECT_EQ(Wallet(), 10);
    // 10 + 7 - 1 = 16. The good on the Weapons page would have given 1008.
    checkout->OnItemPurchaseSuccess.Invoke(std::string("twice"), 1, 1);
    EXPECT_EQ(Wallet(), 16);
    // A pack that pays for itself; a price beyond wallet and pack is refused whole.
    checkout->OnItemPurchaseSuccess.Invoke(std::string("gems"), 1, 30);
    EXPECT_EQ(Wallet(), 86);
    log->Clear();
    // One more than the 86 in the wallet, and the kit carries no currency that could cover the
    // difference.
    checkout->OnItemPurchaseSuccess.Invoke(std::string("kit"), 1, 87);
    EXPECT_EQ(Wallet(), 86);
    EXPECT_EQ(Describe(*storage), "");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Shop item kit costs 87, more than the wallet holds"));
}

// The checkout alone neither charges nor grants. With the observer destroyed, a purchase the
// wallet could pay for leaves both balance and stock as they were.
TEST_F(ShopPurchase, AnObserverGoneBeforeTheCheckoutHearsNothing) {
    ShopManager::HardCurrency().SetValue(100);
    observer.reset();
    Buy("kit", 20);
    EXPECT_EQ(Wallet(), 100);
    EXPECT_EQ(Describe(*storage), "");
}
