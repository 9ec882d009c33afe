/*
 * Checks the shop's catalogue data and price arithmetic without a screen: how packs split their
 * bonus, how pages and look-ups order goods, how discounts round, and which goods survive loading.
 * The first tests build goods in memory. The last two read JSON, one from a small inline catalogue
 * and one from the game's own asset folder, and use the engine fixture for its log, where goods
 * that are left out get reported.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "GameSourceDir.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/JsonSerializer.h"
#include "Game/_Dev/Shop/Scripts/ShopUseCases.h"
#include "ShopTesting.h"

using namespace ShopTesting;
using Game::Meta::ShopUseCases;

TEST(ShopCatalogue, CurrencyPackSplitsItsBonusWithHalvesToEven) {
    struct Case {
        int currency;
        float bonusPercent;
        int bonus;
    };
    // A half goes to the even neighbour: 5 x 0.5 = 2.5 gives 2, while 7 x 0.5 = 3.5 gives 4. The
    // main part is what remains, so both parts add up to the whole: 5 splits into 3 and 2.
    for (const Case& c : {Case{100, 0.5f, 50}, Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{9, 0.5f, 4}, Case{10, 0.25f, 2}, Case{0, 0.5f, 0}}) {
        CurrencyShopComponent pack;
        pack.Currency = c.currency;
        pack.BonusPercent = c.bonusPercent;
        EXPECT_EQ(pack.BonusCurrency(), c.bonus) << c.currency << " x " << c.bonusPercent;
        EXPECT_EQ(pack.MainCurrency(), c.currency - c.bonus) << c.currency;
    }
}

TEST(ShopCatalogue, PageSplitsMainAndGeneralGoods) {
    const auto a = Good("a", ShopItemCategory::Sets, 1, {Currency(1)});
    const auto b = Good("b", ShopItemCategory::Sets, 1, {Currency(1)});
    const auto c = Good("c", ShopItemCategory::Sets, 1, {Currency(1)});
    // The first two goods of a page are its main ones and the rest are general. One or two goods
    // therefore leave the general list empty, and the third good, c, is the first to land there.
    EXPECT_EQ(Ids(ShopPage(ShopCategory::Sets, {a}).MainItems()), std::vector<std::string>{"a"});
    EXPECT_TRUE(ShopPage(ShopCategory::Sets, {a, b}).GeneralItems().empty());
    const ShopPage three(ShopCategory::Sets, {a, b, c});
    EXPECT_EQ(Ids(three.MainItems()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Ids(three.GeneralItems()), std::vector<std::string>{"c"});
    EXPECT_TRUE(ShopPage().MainItems().empty());
    EXPECT_EQ(ShopPage().Category, ShopCategory::Recomendation);
}

TEST(ShopCatalogue, LookUpsGoInPageOrderAndTheFirstMatchWins) {
    ShopItemConfigsProvider provider;
    // Two different goods share one id on two pages, so comparing pointers shows which of them a
    // look-up returned.
    const auto first = Good("dup", ShopItemCategory::Weapons, 10, {Currency(1)});
    const auto second = Good("dup", ShopItemCategory::Materials, 20, {Currency(1)});
    provider.SetPage(ShopCategory::Weapons, Page(ShopCategory::Weapons, {first, Good("w", ShopItemCategory::Weapons, 1, {Currency(1)})}));
    provider.SetPage(ShopCategory::Sets, Page(ShopCategory::Sets, {}));
    provider.SetPage(ShopCategory::Materials, Page(ShopCategory::Materials, {Good("m1", ShopItemCategory::Materials, 1, {Currency(1)}), second,
                                                                             Good("m3", ShopItemCategory::Materials, 1, {Currency(1)}),
                                                                             Good("m4", ShopItemCategory::Materials, 1, {Currency(1)}),
                                                                             Good("m5", ShopItemCategory::Materials, 1, {Currency(1)})}));
    // Goods come out page by page in the order the pages were set, and the empty Sets page in
    // between adds nothing. Both goods named dup are listed, as only the look-up stops at the
    // first.
    EXPECT_EQ(Ids(provider.GetAllItems()), (std::vector<std::string>{"dup", "w", "m1", "dup", "m3", "m4", "m5"}));
    ShopItemConfigPtr found;
    ASSERT_TRUE(provider.TryGetItem("dup", found));
    EXPECT_EQ(found, first);
    // A failed look-up also clears the result, which still held the good from the call before.
    EXPECT_FALSE(provider.TryGetItem("nowhere", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(provider.GetShopPageConfig(ShopCategory::Currency), nullptr);
}

TEST(ShopCatalogue, FirstComponentOfAKindCounts) {
    // The pack between the two heroes shows that the search goes by kind, and that Max wins by
    // standing before Roman.
    const auto good = Good("g", ShopItemCategory::Sets, 1, {Hero(MAX), Currency(5), Hero(ROMAN)});
    EXPECT_EQ(good->GetComponent<HeroShopComponent>()->HeroId, MAX);
    std::shared_ptr<StepShopComponent> step;
    EXPECT_FALSE(good->TryGetComponent(step));
    EXPECT_EQ(step, nullptr);
}

TEST(ShopCatalogue, DiscountAndOldPrice) {
    EXPECT_EQ(ShopUseCases::CalculateDiscountPercentage(200, 150), 25.0f);
    EXPECT_EQ(ShopUseCases::CalculateDiscountPercentage(8, 7), 12.0f); // 12.5 to even
    // The exception is caught by hand because its message is checked as well as its type.
    try {
        ShopUseCases::CalculateDiscountPercentage(0, 10);
        FAIL() << "an old price of 0 is refused";
    } catch (const Engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Старая цена должна быть больше нуля.");
    }
    struct Case {
        int price;
        float discount;
        int old;
    };
    // 45 at 10 % was 50 before; a free good shows no old price.
    for (const Case& c : {Case{45, 10, 50}, Case{100, 0, 100}, Case{75, 50, 150}, Case{1, 60, 2}, Case{3, 40, 5}, Case{10, 100, 0}}) {
        EXPECT_EQ(ShopUseCases::CalculateOldPrice(c.price, c.discount), c.old) << c.price << " at " << c.discount;
    }
    EXPECT_FALSE(ShopUseCases::IsShowItemCountText(1));
    EXPECT_TRUE(ShopUseCases::IsShowItemCountText(2));
}

class ShopCatalogueData : public EngineTesting::EngineTest {};

TEST_F(ShopCatalogueData, LoadedCatalogueKeepsEntryOrderAndLeavesOutGoodsThatGrantNothing) {
    // Keys and values are paired by position, and key 5 stands before 1 to show that the order of
    // entry is kept and not sorted. The good unlock_only has a component, but one that names no
    // detail, so it counts as granting nothing, just like a good without components.
    const auto json = Engine::Json::parse(R"({
        "$type": "Game::Shop::ShopItemConfigsProvider",
        "ShopPageConfigs": {
            "keyData": [5, 1],
            "valueData": [
                {"Page": {"Category": 5, "Items": [
                    {"ProductId": "gems", "Price": 0, "Category": 6,
                     "Components": [{"$type": "Game::Shop::CurrencyShopComponent", "Currency": 300}]}]}},
                {"Page": {"Category": 1, "Items": [
                    {"ProductId": "unlock_only", "Components": [{"$type": "Game::Shop::UnlockDetailShopComponent"}]},
                    {"ProductId": "nothing"},
                    {"ProductId": "max", "Price": 90, "Components": [{"$type": "Game::Shop::HeroShopComponent", "HeroId": "Max_UpgradesList"}]}]}}
            ]
        }
    })");
    const auto provider = Engine::JsonSerializer::Read<ShopItemConfigsProvider>(json, "Configs/Shop/Provider.json");
    ASSERT_TRUE(provider);
    ASSERT_EQ(provider->Pages().size(), 2u);
    EXPECT_EQ(provider->Pages()[0].first, ShopCategory::Currency);
    EXPECT_EQ(Ids(provider->GetAllItems()), (std::vector<std::string>{"gems", "max"}));
    // The entry gives no limit time, so this is the default value.
    EXPECT_EQ(provider->GetAllItems()[0]->LimitTime, 1000.0f);
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Shop item unlock_only grants nothing and is left out of the shop",
                                        "Shop item nothing grants nothing and is left out of the shop"}));
}

TEST_F(ShopCatalogueData, TheShippedCatalogueHasEveryPageAndEveryKindOfGood) {
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    const auto provider = assets.Load<ShopItemConfigsProvider>("Configs/Shop/ShopItemConfigsProvider.json");
    ASSERT_TRUE(provider);
    EXPECT_TRUE(log->Messages(Engine::LogLevel::Error).empty());
    for (const auto category : {ShopCategory::Characters, ShopCategory::Weapons, ShopCategory::Materials, ShopCategory::Sets, ShopCategory::Currency}) {
        const auto page = provider->GetShopPageConfig(category);
        ASSERT_TRUE(page) << static_cast<int>(category);
        EXPECT_GE(page->Page.GetItems().size(), 2u) << static_cast<int>(category);
    }
    std::set<std::string> ids;
    int kinds[6] = {};
    for (const auto& item : provider->GetAllItems()) {
        // The insert reports false for an id seen before. Ids must differ across all pages, since
        // a look-up by id would never get to the second good.
        EXPECT_TRUE(ids.insert(item->ProductId).second) << item->ProductId;
        // Each comparison adds 0 or 1, so a good with several kinds of component counts once under
        // each.
        kinds[0] += item->GetComponent<CurrencyShopComponent>() != nullptr;
        kinds[1] += item->GetComponent<HeroShopComponent>() != nullptr;
        kinds[2] += item->GetComponent<ItemsKitShopComponent>() != nullptr;
        kinds[3] += item->GetComponent<WeaponShopComponent>() != nullptr;
        kinds[4] += item->GetComponent<UnlockDetailShopComponent>() != nullptr;
        kinds[5] += item->GetComponent<StepShopComponent>() != nullptr;
        if (auto weapon = item->GetComponent<WeaponShopComponent>()) {
            // A detail must resolve to its config and have a blueprint; a broken reference in the
            // data shows up here with the product's id.
            for (const auto& detail : weapon->DetailConfigs) {
                EXPECT_TRUE(detail && detail->DetailBlueprint) << item->ProductId;
            }
        }
        if (auto step = item->GetComponent<StepShopComponent>()) {
            EXPECT_TRUE(step->ItemConfig && step->ItemConfig->Item()) << item->ProductId;
        }
    }
    // Every one of the six kinds has to occur at least once, so the checks inside the loop cannot
    // pass merely because there was nothing to check.
    for (int kind : kinds) EXPECT_GT(kind, 0);
    // Detail goods sit on the Weapons page, as the recommendation page expects.
    int details = 0;
    for (const auto& item : provider->GetShopPageConfig(ShopCategory::Weapons)->Page.GetItems())
        details += item->Category == ShopItemCategory::Detail;
    EXPECT_GT(details, 0);
}
