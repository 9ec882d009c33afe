/*
 * Builds shop goods, pages and a ready game scene so shop tests can start from known state. The
 * free functions wrap components into goods and goods into pages, and Ids turns a list of goods
 * back into product ids that a test can compare. ShopFixture wires heroes, stats, upgrades,
 * storage and checkout to each other and registers them with the game and camp contexts. A derived
 * fixture that overrides SetUp has to call ShopFixture::SetUp first, because the shared pointers
 * are null until it has run.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/_Dev/Shop/Items/CurrencyShopComponent.h"
#include "Game/_Dev/Shop/Items/HeroShopComponent.h"
#include "Game/_Dev/Shop/Items/ItemsKitShopComponent.h"
#include "Game/_Dev/Shop/Items/ShopItemConfigsProvider.h"
#include "Game/_Dev/Shop/Items/StepShopComponent.h"
#include "Game/_Dev/Shop/Items/UnlockDetailShopComponent.h"
#include "Game/_Dev/Shop/Items/WeaponShopComponent.h"
#include "Game/_Dev/Shop/Scripts/ShopCheckout.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Support/EngineTest.h"
#include "Game/Meta/Inventory/TestItems.h"

namespace ShopTesting {

using namespace Game::Shop;
using Game::Meta::ShopCategory;
using Game::Meta::ShopPage;

// The same ids tie three things together: the upgrade list's HeroId, the hero data's Id and,
// through Hero(), the good that sells the hero. A differing id in one place would break the match.
inline const std::string ROMAN = "Roman_UpgradesList";
inline const std::string MAX = "Max_UpgradesList";
inline const std::string LISA = "Lisa_UpgradesList";

inline ShopItemConfigPtr Good(std::string id, ShopItemCategory category, int price,
                              std::vector<std::shared_ptr<IShopComponent>> components) {
    auto good = std::make_shared<ShopItemConfig>();
    good->ProductId = std::move(id);
    good->Category = category;
    good->Price = price;
    good->Components = std::move(components);
    return good;
}

inline std::shared_ptr<HeroShopComponent> Hero(std::string id) {
    auto hero = std::make_shared<HeroShopComponent>();
    hero->HeroId = std::move(id);
    return hero;
}

inline std::shared_ptr<CurrencyShopComponent> Currency(int amount) {
    auto currency = std::make_shared<CurrencyShopComponent>();
    currency->Currency = amount;
    return currency;
}

// Offers an item in amounts from 1 to 50 in steps of 1, so a test can pick whole quantities in
// that range.
inline std::shared_ptr<StepShopComponent> Units(Game::Meta::InventoryItemConfigPtr item) {
    auto step = std::make_shared<StepShopComponent>();
    step->ItemConfig = std::move(item);
    step->MinValue = 1;
    step->MaxValue = 50;
    step->Step = 1;
    return step;
}

inline ShopPageConfigPtr Page(ShopCategory category, std::vector<ShopItemConfigPtr> items) {
    auto page = std::make_shared<ShopPageConfig>();
    page->Page = ShopPage(category, std::move(items));
    return page;
}

// A null good becomes "<null>" instead of being dereferenced, so a failed comparison shows where
// the gap is. Order and duplicates are kept.
inline std::vector<std::string> Ids(const std::vector<ShopItemConfigPtr>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item ? item->ProductId : "<null>");
    return ids;
}

// A roster of Roman (rank 1 of 3) and Max and Lisa (locked), their upgrade lists, a camp with an
// unlimited storage and a checkout.
class ShopFixture : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The hard currency is reached through the class, not an object of this fixture, so a
        // balance left by an earlier test has to be reset here.
        ShopManager::HardCurrency().SetValue(0);
        auto gameObject = Engine::GameObject::Create("Game");
        game = gameObject->AddComponent<Game::Core::Player::GameContext>();
        heroes = gameObject->AddComponent<Game::Gameplay::HeroesController>();
        stats = gameObject->AddComponent<Game::Meta::HeroUpgrades::HeroStatsController>();
        stats->SetHeroesController(heroes);
        Corvel::Contexts::GameContextAPI::AddCampDialogsController(*game, std::make_shared<Game::Meta::CampDialogsController>());
        auto service = std::make_shared<Game::Meta::HeroUpgrades::HeroUpgradeConfigService>();
        service->HeroesUpgradeConfigs = {HeroConfig(ROMAN), HeroConfig(MAX), HeroConfig(LISA)};
        upgrades = gameObject->AddComponent<Game::Meta::HeroUpgrades::HeroUpgradesController>();
        upgrades->SetHeroesController(heroes);
        upgrades->SetHeroStatsController(stats);
        // Heroes, stats and configs are handed over before BuildUpgrades, which takes no arguments
        // and has to find them already set.
        upgrades->SetConfigService(service);
        upgrades->BuildUpgrades();
        Corvel::Contexts::HeroesContextAPI::AddHeroUpgradesController(*game, upgrades);
        Corvel::Contexts::HeroesContextAPI::AddHeroesController(*game, heroes);
        // Rank 0 stands for a locked hero and rank 1 for an unlocked one, so Roman alone starts
        // unlocked.
        for (const auto& [id, rank] : {std::pair{ROMAN, 1}, std::pair{MAX, 0}, std::pair{LISA, 0}}) {
            auto hero = std::make_shared<Game::Gameplay::HeroData>();
            hero->Id = id;
            hero->CommonStats->Rank->SetValue(rank);
            hero->CommonStats->HitPoints->SetValue(100);
            // Rank and hit points are set before the stats are initialised, and the hero joins the
            // roster only once its data is complete.
            Game::Meta::HeroUpgrades::HeroesSaveLoader::InitHeroStats(*hero);
            heroes->AddHeroData(hero);
        }
        // Runs after the loop so that the upgrades start with all three heroes in the roster.
        upgrades->OnStartGame();

        auto campObject = Engine::GameObject::Create("Camp");
        camp = campObject->AddComponent<Game::Meta::CampContext>();
        storage = InventoryTesting::MakeInventory(Game::Meta::Inventory::NO_LIMIT, true);
        Corvel::Contexts::CampContextAPI::AddStorage(*camp, storage);
        checkout = campObject->AddComponent<ShopCheckout>();
        // Drops what the set-up itself logged, so Count sees only messages from the test body.
        log->Clear();
    }

    static std::shared_ptr<Game::Meta::HeroUpgrades::HeroUpgradeConfigsList> HeroConfig(const std::string& id) {
        using namespace Game::Meta::HeroUpgrades;
        auto config = std::make_shared<HeroUpgradeConfigsList>();
        config->HeroId = id;
        config->LevelUpgradeConfigs = std::make_shared<HeroLevelUpgradeConfig>();
        config->LevelUpgradeConfigs->SetMaxLevel(5);
        // Five prices go with the maximum level of 5; change the two together.
        config->LevelUpgradeConfigs->PriceTable()._levels = {100, 100, 100, 100, 100};
        config->RankUpgradeConfigs = std::make_shared<HeroRankUpgradeConfig>();
        config->RankUpgradeConfigs->SetMaxLevel(3);
        return config;
    }

    // The hero is dereferenced unchecked, so the id must be one that SetUp added.
    int Rank(const std::string& id) const { return heroes->GetHeroData(id)->CommonStats->Rank->Value(); }

    // Counts messages whose whole text equals the argument; a partial match does not count. The
    // local copy makes begin and end come from the same container.
    long Count(const std::string& message) const {
        const auto messages = log->Messages();
        return std::count(messages.begin(), messages.end(), message);
    }

    std::shared_ptr<Game::Core::Player::GameContext> game;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<Game::Meta::HeroUpgrades::HeroStatsController> stats;
    std::shared_ptr<Game::Meta::HeroUpgrades::HeroUpgradesController> upgrades;
    std::shared_ptr<Game::Meta::CampContext> camp;
    std::shared_ptr<Game::Meta::Inventory> storage;
    std::shared_ptr<ShopCheckout> checkout;
};

} // namespace ShopTesting
