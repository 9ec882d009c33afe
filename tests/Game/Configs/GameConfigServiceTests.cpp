/*
 * Loads a config holder from JSON kept in memory and checks that its nested configs come back with
 * their enum-keyed tables, asset links and defaults. The fixture's database reads from the
 * fixture's in-memory source, so a test writes its files first and loads them afterwards. Missing
 * entries are checked through the log that the base fixture provides. A second test builds the
 * config types directly, without data, to pin down what they hold when nothing sets them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Math/Color.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Quests/GlobalQuestConfigService.h"
#include "Support/EngineTest.h"

using Game::Gameplay::GameConfigService;
using Game::Meta::ItemRarity;
using Game::Meta::HeroUpgrades::HeroClass;
using Game::Shop::ShopItemCategory;

namespace {

class GameConfigServiceTest : public EngineTesting::EngineTest {
protected:
    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    // Has to stay below files: members initialise in declaration order, and the database is built
    // from that pointer.
    Engine::AssetDatabase assets{files};
};

// Builds the smallest entry a look-up by rarity can match: a config whose item has only its rarity
// set.
std::shared_ptr<Game::Meta::InventoryItemConfig> Material(ItemRarity rarity)
{
    auto item = std::make_shared<Game::Meta::InventoryItem>();
    item->SetRarity(rarity);
    auto config = std::make_shared<Game::Meta::InventoryItemConfig>();
    config->SetItem(item);
    return config;
}

} // namespace

TEST_F(GameConfigServiceTest, TheHolderAndItsAssetsReadFromData)
{
    files->Set("Configs/Quests.json", R"({"$type": "Game::Meta::GlobalQuestConfigService"})");
    // Position i in keyData belongs to position i in valueData, and enum keys are written as
    // numbers. In HeroClassConfig the keys [2, 0] give Tech (2) the first value and Tactic (0) the
    // second, so keys need not be sorted.
    files->Set("Configs/GameConfigService.json", R"({"$type": "Game::Gameplay::GameConfigService",
      "GlobalQuestConfigService": {"$asset": "Configs/Quests.json"},
      "HeroClassConfig": {"configsData": {"keyData": [2, 0], "valueData": [
          {"LocalizeKey": "HeroClass.Tech", "Icon": {"name": "Tech", "path": "Sprites/Tech.png"}},
          {"LocalizeKey": "HeroClass.Tactic"}]}},
      "ItemViewRarityConfig": {
          "Colors": {"keyData": [0, 4], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}, {"r": 1, "g": 0.5, "b": 0, "a": 1}]},
          "ShopLineSpites": {"keyData": [3], "valueData": [{"name": "Epic", "path": "Sprites/Epic.png"}]},
          "GreenEnoughColor": {"r": 0, "g": 1, "b": 0, "a": 1}},
      "GameLocalizeConfig": {"ShopItemCategoryKeys": {"keyData": [1, 6], "valueData": ["Shop.Characters", "Shop.Currency"]}},
      "GunDetailsConfigService": {"DetailsConfigs": {"keyData": ["AR_Barrel"], "valueData": [{"Id": "AR_Barrel"}]}},
      "CampBuildingConfigService": {"AllRareMaterials": [
          {"Item": {"Id": "Gear", "Rarity": 2}}, {"Item": {"Id": "Chip", "Rarity": 3}}, {"Item": {"Id": "Bolt", "Rarity": 2}}]}
    })");

    auto config = assets.Load<GameConfigService>("Configs/GameConfigService.json");
    // Stops the test here on a failed load, since what follows dereferences config; the log is
    // printed with the failure to show the reason.
    ASSERT_NE(config, nullptr) << testing::PrintToString(log->Messages());
    // Compares pointers, not contents: loading the path again must give the very object the
    // holder's $asset link resolved to.
    EXPECT_EQ(config->GlobalQuestConfigService, assets.Load<Game::Meta::GlobalQuestConfigService>("Configs/Quests.json"));

    ASSERT_NE(config->HeroClassConfig, nullptr);
    EXPECT_EQ(config->HeroClassConfig->GetLocalizeKey(HeroClass::Tech), "HeroClass.Tech");
    ASSERT_NE(config->HeroClassConfig->GetIcon(HeroClass::Tech), nullptr);
    EXPECT_EQ(config->HeroClassConfig->GetIcon(HeroClass::Tech)->Path(), "Sprites/Tech.png");
    EXPECT_EQ(config->HeroClassConfig->GetLocalizeKey(HeroClass::Tactic), "HeroClass.Tactic");
    // Tactic has an entry, but one that names no icon, which gives null as well.
    EXPECT_EQ(config->HeroClassConfig->GetIcon(HeroClass::Tactic), nullptr);
    // A class without an entry: an error for each look-up, and nothing given.
    log->Clear();
    EXPECT_EQ(config->HeroClassConfig->GetLocalizeKey(HeroClass::Pyromancer), "");
    EXPECT_EQ(config->HeroClassConfig->GetIcon(HeroClass::Pyromancer), nullptr);
    // Two messages because the key look-up and the icon look-up report separately; the 1 in the
    // text is the numeric value of Pyromancer.
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error), (std::vector<std::string>(2, "The hero class 1 has no configuration")));

    const auto& rarity = *config->ItemViewRarityConfig;
    EXPECT_EQ(rarity.Colors.at(ItemRarity::Legendary), (Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    // Only keys 0 and 4 are in the data, and Rare is 2. Asking with count leaves the map as it is.
    EXPECT_EQ(rarity.Colors.count(ItemRarity::Rare), 0u);
    EXPECT_EQ(rarity.ShopLineSpites.at(ItemRarity::Epic)->Name(), "Epic");
    EXPECT_TRUE(rarity.ShopSeparateLineColors.empty());
    EXPECT_EQ(rarity.GreenEnoughColor, (Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // Left out, a colour keeps its unscaled default.
    EXPECT_EQ(rarity.RedNotEnoughColor, (Engine::Color{244.0f, 103.0f, 78.0f, 255.0f}));

    const auto& keys = config->GameLocalizeConfig->ShopItemCategoryKeys;
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys.at(ShopItemCategory::Characters), "Shop.Characters");
    EXPECT_EQ(keys.at(ShopItemCategory::Currency), "Shop.Currency");

    std::shared_ptr<Game::Meta::DetailConfig> detail;
    EXPECT_TRUE(config->GunDetailsConfigService->TryGetConfig("AR_Barrel", detail));
    EXPECT_EQ(detail->Id, "AR_Barrel");
    // Only the return value is checked on a miss; detail is read after the hit alone.
    EXPECT_FALSE(config->GunDetailsConfigService->TryGetConfig("AR_Handle", detail));

    const auto& camp = *config->CampBuildingConfigService;
    ASSERT_EQ(camp.AllRareMaterials.size(), 3u);
    // Gear and Bolt both have rarity 2. The first match in list order wins, so the result is entry
    // 0 and not entry 2.
    EXPECT_EQ(camp.GetMaterial(ItemRarity::Rare), camp.AllRareMaterials[0]);
    EXPECT_EQ(camp.GetMaterial(ItemRarity::Epic), camp.AllRareMaterials[1]);
    // No entry has this rarity, and the answer is a null pointer instead of a nearby rarity.
    EXPECT_EQ(camp.GetMaterial(ItemRarity::Legendary), nullptr);

    // Fields left out stay empty.
    EXPECT_EQ(config->HeroPrefabConfigs, nullptr);
    EXPECT_EQ(config->KitRarityProvider, nullptr);
}

TEST_F(GameConfigServiceTest, DefaultsOfTheNewAssets)
{
    // No data is loaded here, so the values come from the types' own initialisers.
    Game::Meta::ItemViewRarityConfig rarity;
    EXPECT_EQ(rarity.RedNotEnoughColor, (Engine::Color{244.0f, 103.0f, 78.0f, 255.0f}));
    EXPECT_EQ(rarity.GreenEnoughColor, (Engine::Color{99.0f, 195.0f, 65.0f, 255.0f}));
    EXPECT_TRUE(Game::Gameplay::GameLocalizeConfig().ShopItemCategoryKeys.empty());
    EXPECT_TRUE(Game::Meta::GunDetailsConfigService().DetailsConfigs.empty());

    // Gaps and entries without an item are passed over.
    Game::Gameplay::CampBuildingConfigService camp;
    // The match stands last on purpose: the look-up has to get past a null pointer and a config
    // with no item set before it reaches index 2.
    camp.AllRareMaterials = {nullptr, std::make_shared<Game::Meta::InventoryItemConfig>(), Material(ItemRarity::Common)};
    EXPECT_EQ(camp.GetMaterial(ItemRarity::Common), camp.AllRareMaterials[2]);
    // An empty list gives null, the same answer as a list without a match.
    EXPECT_EQ(Game::Gameplay::CampBuildingConfigService().GetMaterial(ItemRarity::Common), nullptr);
}
