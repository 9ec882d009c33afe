/*
 * Runs the debug console's commands as typed lines and checks both the answer printed and the
 * change made in the game. GameCommandsTest builds a camp with a player, items, quests, heroes, a
 * squad and a mission, then puts a console on top; tests pass a line to Run and compare its newest
 * output with an exact text. GameCommandsWithoutScenesTest runs the scene commands with nothing
 * behind them to see what each reports as lacking. Currency, god mode, the command registry and
 * the file path are global, so the fixtures reset them. Without GAME_DEBUG_CONSOLE no test here is
 * built.
 */
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"

#if GAME_DEBUG_CONSOLE

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/App/Tasks/LoadSceneIndexTask.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/CampBuildingConfigService.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Configs/HeroPrefabConfig.h"
#include "Game/Configs/HeroPrefabConfigs.h"
#include "Game/Core/GameConstants.h"
#include "Game/Gameplay/GameDebug/CommandRegistry.h"
#include "Game/Gameplay/GameDebug/ConsoleRig.h"
#include "Game/Gameplay/GameDebug/DebugConsole.h"
#include "Game/Gameplay/Player/Movement/RunBehaviour.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Game/Meta/Quests/GlobalQuestConfigService.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/QuestTestSupport.h"
#include "Game/Meta/WorldMap/WorldMapPointConfig.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Support/TempFolder.h"

using namespace Game::Gameplay::GameDebug;
using namespace Game::Meta;
using namespace Game::Meta::HeroUpgrades;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Corvel::Contexts::QuestsContextAPI;
using Corvel::Elements::ReactiveVariable;
using Corvel::Entities::IEntity;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::LifeAPI;
using Corvel::Objects::WeaponAPI;
using Game::Core::GameConstants;
using Game::Shop::ShopManager;
using ConsoleTesting::ConsoleRig;

namespace {

const std::string ROMAN = "Roman_UpgradesList";
const std::string MAX = "Max_UpgradesList";

// Builds a hero's upgrade config with a top level of 2 at 100 a level, so one level-up from level
// 1 already reaches the top. The rank limit is left to the caller, since the tests need one hero
// who cannot rank up further and one who can.
std::shared_ptr<HeroUpgradeConfigsList> HeroConfig(const std::string& id, CharactersNames character, int rankLevels) {
    auto config = std::make_shared<HeroUpgradeConfigsList>();
    config->HeroId = id;
    config->CharacterName = character;
    config->LevelUpgradeConfigs = std::make_shared<HeroLevelUpgradeConfig>();
    config->LevelUpgradeConfigs->SetMaxLevel(2);
    config->LevelUpgradeConfigs->PriceTable()._levels = {100, 100};
    config->RankUpgradeConfigs = std::make_shared<HeroRankUpgradeConfig>();
    config->RankUpgradeConfigs->SetMaxLevel(rankLevels);
    return config;
}

// Builds a hero's record. Rank 0 stands for a hero not opened yet and 1 or more for an opened one.
// Rank and hit points are set before InitHeroStats runs on the record.
std::shared_ptr<Game::Gameplay::HeroData> Record(const std::string& id, int rank) {
    auto hero = std::make_shared<Game::Gameplay::HeroData>();
    hero->Id = id;
    hero->CommonStats->Rank->SetValue(rank);
    hero->CommonStats->HitPoints->SetValue(100);
    HeroesSaveLoader::InitHeroStats(*hero);
    return hero;
}

class EmptyScenes : public Engine::ISceneSource {
public:
    // Reports success without adding any object, so a scene from the build list can be loaded by
    // name with no scene file behind it.
    bool Populate(Engine::Scene&) override { return true; }
};

// A camp with a player hero, its weapon, the player inventory, items, materials, a quest line,
// two heroes and their upgrades, a squad without a spawner and the mission; the console on top.
class GameCommandsTest : public CampTesting::CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        Engine::FileSystem::SetPersistentDataPath(folder.Path().string());
        // These three live outside the fixture and would carry values over from a test that ran
        // before.
        ShopManager::HardCurrency().SetValue(0);
        GameConstants::s_IsGodMode = false;
        CommandRegistry::Reset();
        // Gives the two items readable names. The item list's labels are expected to show these
        // texts and not the keys.
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(
            R"({"Languages": ["English"], "Texts": {"Item.potion": {"English": "Potion"}, "Item.wood": {"English": "Wood"}}})", "test"));

        player = std::make_shared<Corvel::Entities::Entity>();
        // The player receives the fixture's own reactive variables, not copies of their values. A
        // test can therefore set a value before a command and read it afterwards without going
        // through the player.
        LifeAPI::AddIsInverulable(*player, invulnerable);
        LifeAPI::AddHitPoints(*player, hitPoints);
        LifeAPI::AddMaxHitPoints(*player, maxHitPoints);
        CoreAPI::AddInitMaxSpeed(*player, walkSpeed);
        weapon = std::make_shared<Corvel::Entities::Entity>();
        WeaponAPI::AddIsInfinityAmmo(*weapon, infinityAmmo);
        // The weapon hangs on the player inside a reactive variable, and the ammunition flag
        // belongs to the weapon. The ammunition commands need both the player and this link to
        // reach it.
        WeaponAPI::AddWeapon(*player, std::make_shared<ReactiveVariable<std::shared_ptr<IEntity>>>(weapon));
        player->AddBehaviour(run);
        GameContextAPI::AddPlayer(*game, std::make_shared<ReactiveVariable<std::shared_ptr<IEntity>>>(player));

        // Marked Consumable, and the list test later expects this item to be offered for the
        // player as well as for the camp.
        auto potionItem = InventoryTesting::MakeItem("potion", InventoryItemType::Resources, InventoryItemFlags::Consumable);
        potionItem->MetaData().Name_LocalizationKey = "Item.potion";
        wood->Item()->MetaData().Name_LocalizationKey = "Item.wood";
        potion = InventoryTesting::MakeConfig(potionItem);
        configs->ItemConfigService = std::make_shared<ItemConfigService>();
        configs->ItemConfigService->ItemConfigs = {potion, wood};
        configs->CampBuildingConfigService = std::make_shared<Game::Gameplay::CampBuildingConfigService>();
        // The two lists overlap in wood alone: the item configs hold potion and wood, the rare
        // materials wood and nails. That is how the tests tell infinity_items from
        // infinity_resources.
        configs->CampBuildingConfigService->AllRareMaterials = {wood, nails};
        configs->GlobalQuestConfigService = std::make_shared<GlobalQuestConfigService>();
        configs->GlobalQuestConfigService->Configs = {
            QuestTesting::Global("G", {QuestTesting::Sub("S1", {QuestTesting::Location("a"), QuestTesting::Location("b")}),
                                       QuestTesting::Sub("S2", {QuestTesting::Location("c")})})};
        GameContextAPI::AddGameConfigService(*game, configs);
        // The manager gets quests made from the same configs that the service holds. The quest
        // list is read from the configs and a jump acts on the manager's quests, so their ids have
        // to match.
        for (const auto& quest : configs->GlobalQuestConfigService->Configs) quests->AddQuest(quest->CreateQuest());
        QuestsContextAPI::AddGlobalQuestManager(*game, quests);

        auto heroesObject = Engine::GameObject::Create("Heroes");
        heroes = heroesObject->AddComponent<Game::Gameplay::HeroesController>();
        auto stats = heroesObject->AddComponent<HeroStatsController>();
        stats->SetHeroesController(heroes);
        GameContextAPI::AddCampDialogsController(*game, std::make_shared<CampDialogsController>());
        auto upgradeConfigs = std::make_shared<HeroUpgradeConfigService>();
        // Roman may reach rank 1, which his record already has; Max may reach 3 and starts at 0. A
        // rank command thus fails for the first and works for the second.
        upgradeConfigs->HeroesUpgradeConfigs = {HeroConfig(ROMAN, CharactersNames::Roman, 1), HeroConfig(MAX, CharactersNames::Max, 3)};
        upgrades = heroesObject->AddComponent<HeroUpgradesController>();
        upgrades->SetHeroesController(heroes);
        upgrades->SetHeroStatsController(stats);
        upgrades->SetConfigService(upgradeConfigs);
        upgrades->BuildUpgrades();
        HeroesContextAPI::AddHeroUpgradesController(*game, upgrades);
        HeroesContextAPI::AddHeroesController(*game, heroes);
        roman = Record(ROMAN, 1);
        max = Record(MAX, 0);
        heroes->AddHeroData(roman);
        heroes->AddHeroData(max);
        // Runs after both records are in the heroes controller and the upgrades are built, as the
        // hero commands work on what these two share.
        upgrades->OnStartGame();

        squad = heroesObject->AddComponent<Game::Gameplay::Squad>();
        GameContextAPI::AddSquad(*game, squad);
        mission = Engine::GameObject::Create("Mission")->AddComponent<Game::Gameplay::MissionController>();
        GameContextAPI::AddMissionController(*game, mission);

        console = rig.MakeConsole();
        ASSERT_TRUE(console);
        // Drops whatever the set-up logged, so that a later search of the log finds the command's
        // own messages.
        log->Clear();
    }

    void TearDown() override {
        GameConstants::s_IsGodMode = false;
        ShopManager::HardCurrency().SetValue(0);
        // The base is torn down while the saves still point at the temporary folder; the path is
        // given back after that.
        CampFixture::TearDown();
        Engine::FileSystem::Reset();
    }

    // The newest output line after running the line ("" when it printed nothing).
    std::string Run(const std::string& line) {
        // Output lists the newest line first, so the front is the answer. The count is compared
        // because a silent command would otherwise return the answer of the one before it; an
        // empty string here means that nothing was printed.
        const std::size_t before = ConsoleRig::Output(*console).size();
        console->ExecuteCommand(line);
        const auto lines = ConsoleRig::Output(*console);
        return lines.size() > before ? lines.front() : std::string();
    }
    // Gives at most count lines, newest first, and fewer when the console holds fewer. Use it for
    // commands that print more than one line.
    std::vector<std::string> Newest(std::size_t count) {
        auto lines = ConsoleRig::Output(*console);
        if (lines.size() > count) lines.resize(count);
        return lines;
    }

    TestSupport::TempFolder folder;
    ConsoleRig rig;
    std::shared_ptr<DebugConsole> console;
    std::shared_ptr<Corvel::Entities::Entity> player, weapon;
    std::shared_ptr<ReactiveVariable<bool>> invulnerable = std::make_shared<ReactiveVariable<bool>>(false);
    std::shared_ptr<ReactiveVariable<bool>> infinityAmmo = std::make_shared<ReactiveVariable<bool>>(false);
    // Below the maximum of 100, so that healing makes a visible difference.
    std::shared_ptr<ReactiveVariable<float>> hitPoints = std::make_shared<ReactiveVariable<float>>(30.0f);
    std::shared_ptr<ReactiveVariable<float>> maxHitPoints = std::make_shared<ReactiveVariable<float>>(100.0f);
    std::shared_ptr<ReactiveVariable<float>> walkSpeed = std::make_shared<ReactiveVariable<float>>(3.0f);
    std::shared_ptr<Game::Gameplay::RunBehaviour> run = std::make_shared<Game::Gameplay::RunBehaviour>();
    // The context holds this same object, so a test may change the configs after SetUp and the
    // commands will see it.
    std::shared_ptr<Game::Gameplay::GameConfigService> configs = std::make_shared<Game::Gameplay::GameConfigService>();
    InventoryItemConfigPtr potion;
    std::shared_ptr<GlobalQuestManager> quests = std::make_shared<GlobalQuestManager>();
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<HeroUpgradesController> upgrades;
    std::shared_ptr<Game::Gameplay::HeroData> roman, max;
    std::shared_ptr<Game::Gameplay::Squad> squad;
    std::shared_ptr<Game::Gameplay::MissionController> mission;
};

} // namespace

TEST_F(GameCommandsTest, MissingAndBadArgumentsPrintTheUsageOrErrorTextAndChangeNothing) {
    // An absent argument gets the usage text, while for the item and inventory commands a bad
    // number gets a hint with an example. Counts must be whole, positive and fit an int, so 2.5,
    // -3 and 99999999999 are refused. Speeds must be finite and above 0 with a point as separator,
    // so nan, inf and "1,5" fail, and 1e60 is beyond a float. Two spaces before 30 make the first
    // argument empty, which counts as absent.
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"start_from_sub_quest", "Использование: start_from_sub_quest <sub_quest_id>"},
        {"start_from_location_quest", "Использование: start_from_location_quest <location_quest_id>"},
        {"camp_give_item wood", "Использование: camp_give_item <item_id> <count>"},
        {"camp_give_item wood 0", "Количество должно быть положительным числом. Пример: camp_give_item sword_001 5"},
        {"camp_give_item wood -3", "Количество должно быть положительным числом. Пример: camp_give_item sword_001 5"},
        {"camp_give_item wood abc", "Количество должно быть положительным числом. Пример: camp_give_item sword_001 5"},
        {"camp_give_item wood 2.5", "Количество должно быть положительным числом. Пример: camp_give_item sword_001 5"},
        {"camp_give_item wood 99999999999", "Количество должно быть положительным числом. Пример: camp_give_item sword_001 5"},
        {"player_give_item potion", "Использование: player_give_item <item_id> <count>"},
        {"player_give_item potion x", "Количество должно быть положительным числом. Пример: player_give_item sword_001 5"},
        {"set_inventory_size", "Использование: set_inventory_size <size>"},
        {"set_inventory_size 0", "Размер должен быть положительным числом. Пример: set_inventory_size 50"},
        {"set_player_run_speed", "Использование: set_player_run_speed <speed>"},
        {"set_player_run_speed 1,5", "Использование: set_player_run_speed <speed>"},
        {"set_player_run_speed nan", "Использование: set_player_run_speed <speed>"},
        {"set_player_run_speed inf", "Использование: set_player_run_speed <speed>"},
        {"set_player_run_speed 0", "Использование: set_player_run_speed <speed>"},
        {"set_player_run_speed -2", "Использование: set_player_run_speed <speed>"},
        {"set_player_speed", "Использование: set_player_speed <speed>"},
        {"set_player_speed 1e60", "Использование: set_player_speed <speed>"},
        {"set_fps", "Использование: set_fps <fps>"},
        {"set_fps  30", "Использование: set_fps <fps>"},
        {"set_fps 0", "Использование: set_fps <fps>"},
        {"hero_open", "Использование неверно: hero_open <hero_id>"},
        {"hero_upgrade_level", "Использование неверно: hero_upgrade_level <hero_id>"},
        {"hero_upgrade_rank", "Использование неверно: hero_upgrade_rank <hero_id>"},
        {"add_hero_to_squad", "Использование: add_hero_to_squad <hero_id>"},
        {"unlock_world_map_point", "Использование: unlock_world_map_point <point_id>"},
        {"add_hard_currency", "Использование: add_hard_currency <кол-во>"},
        {"add_hard_currency 1.5", "Использование: add_hard_currency <кол-во>"},
        {"set_hard_currency ten", "Использование: set_hard_currency <кол-во>"},
        {"load_scene", "Использование: load_scene <scene_name>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Run(c.line), c.answer) << c.line;
    // A refused line must leave no trace. The expected values are the starting ones: empty storage
    // and inventory, no size limit, run speed 2, walking speed 3, no target frame rate (-1), no
    // currency, and Max still locked.
    EXPECT_TRUE(storage->Items().empty());
    EXPECT_TRUE(playerInventory->Items().empty());
    EXPECT_EQ(playerInventory->MaxCount()->Value(), Inventory::NO_LIMIT);
    EXPECT_FLOAT_EQ(run->RunSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(walkSpeed->Value(), 3.0f);
    EXPECT_EQ(Engine::Time::TargetFrameRate(), -1);
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 0);
    EXPECT_EQ(max->CommonStats->Rank->Value(), 0);
}

TEST_F(GameCommandsTest, ThePlayersLifeAmmunitionSpeedsAndTheFrameRate) {
    EXPECT_EQ(Run("infinite_hp"), "[infinite_hp] Бесконечное здоровье активировано!");
    EXPECT_TRUE(invulnerable->Value());
    EXPECT_EQ(Run("no_infinite_hp"), "[no_infinite_hp] Бесконечное здоровье деактивировано!");
    EXPECT_FALSE(invulnerable->Value());
    // Switched on by hand to show that restoring health also ends invulnerability. The hit points
    // go from 30 to the maximum of 100.
    invulnerable->SetValue(true);
    EXPECT_EQ(Run("restore_hp"), "[restore_hp] Здоровье восстановлено до максимума!");
    EXPECT_FALSE(invulnerable->Value());
    EXPECT_FLOAT_EQ(hitPoints->Value(), 100.0f);
    EXPECT_EQ(Run("infinite_ammo"), "[infinite_ammo] Бесконечные патроны активированы!");
    EXPECT_TRUE(infinityAmmo->Value());
    EXPECT_EQ(Run("no_infinite_ammo"), "[no_infinite_ammo] Бесконечные патроны деактивированы!");
    EXPECT_FALSE(infinityAmmo->Value());

    EXPECT_EQ(Run("set_player_run_speed 10"), "[set_player_run_speed] Установлена скорость бега: 10");
    EXPECT_FLOAT_EQ(run->RunSpeed(), 10.0f);
    // The extra space is what fails here, not the plus sign: set_fps accepts +45 further down.
    EXPECT_EQ(Run("set_player_run_speed  +2.5 extra"), "Использование: set_player_run_speed <speed>") << "an empty first argument";
    EXPECT_EQ(Run("set_player_run_speed 2.5 extra"), "[set_player_run_speed] Установлена скорость бега: 2.5") << "extras are ignored";
    EXPECT_EQ(Run("set_player_speed 5"), "[set_player_speed] Установлена скорость ходьбы: 5");
    EXPECT_FLOAT_EQ(walkSpeed->Value(), 5.0f);
    // The command word is matched without regard to case, and the answer uses the registered
    // spelling.
    EXPECT_EQ(Run("SET_FPS 30"), "[set_fps] Установлен целевой FPS: 30");
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(Run("set_fps +45"), "[set_fps] Установлен целевой FPS: 45");
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 45);
}

TEST_F(GameCommandsTest, GodModeSwitchesTheHeroFlagsAndSaysSoNewestFirst) {
    // The toggle switches health first, then ammunition, and reports itself last. As the newest
    // line comes first, its own line heads the three.
    Run("toggle_god_mode");
    EXPECT_TRUE(GameConstants::s_IsGodMode);
    EXPECT_TRUE(invulnerable->Value());
    EXPECT_TRUE(infinityAmmo->Value());
    EXPECT_EQ(Newest(3), (std::vector<std::string>{"[toggle_god_mode] Режим Бога: ВКЛЮЧЕН", "[infinite_ammo] Бесконечные патроны активированы!",
                                                   "[infinite_hp] Бесконечное здоровье активировано!"}));
    Run("toggle_god_mode");
    EXPECT_FALSE(GameConstants::s_IsGodMode);
    EXPECT_FALSE(invulnerable->Value());
    EXPECT_FALSE(infinityAmmo->Value());
    // The console now holds the lines of both toggles; taking three leaves out those of the first.
    EXPECT_EQ(Newest(3), (std::vector<std::string>{"[toggle_god_mode] Режим Бога: ВЫКЛЮЧЕН", "[no_infinite_ammo] Бесконечные патроны деактивированы!",
                                                   "[no_infinite_hp] Бесконечное здоровье деактивировано!"}));
}

TEST_F(GameCommandsTest, ItemsGoIntoTheCampStorageOrThePlayerInventory) {
    EXPECT_EQ(Run("camp_give_item wood 5"), "[camp_give_item] Выдано 5 шт. предмета wood");
    EXPECT_EQ(Held(*storage, wood), 5);
    EXPECT_EQ(Run("player_give_item potion 2"), "[player_give_item] Выдано 2 шт. предмета potion");
    EXPECT_EQ(playerInventory->GetItemCount(potion->Item()), 2);
    EXPECT_EQ(playerInventory->Items().front().get() == potion->Item().get(), false) << "a clone, never the prototype";
    // No item config has this id, so nothing can be given and the answer names the item.
    EXPECT_EQ(Run("camp_give_item sword 1"), "[camp_give_item] Не найдено: предмет sword");
    EXPECT_EQ(Run("set_inventory_size 50"), "[set_inventory_size] Новый размер инвентаря установлен: 50");
    EXPECT_EQ(playerInventory->MaxCount()->Value(), 50);

    EXPECT_EQ(Run("infinity_resources"), "Use command: infinity_resources");
    // The large amount is added to the 5 already there, which makes 1000004 wood. Nails come from
    // the rare materials list even though they are no item config.
    EXPECT_EQ(Held(*storage, wood), 5 + 999999);
    EXPECT_EQ(Held(*storage, nails), 999999);
    EXPECT_EQ(Run("infinity_items"), "Use command: infinity_items");
    // 20 more of each configured item: wood rises to 1000024 and potion, which the storage did not
    // have, starts at 20.
    EXPECT_EQ(Held(*storage, wood), 5 + 999999 + 20);
    EXPECT_EQ(Held(*storage, potion), 20);
}

TEST_F(GameCommandsTest, QuestJumpsStartKnownStepsAndNameUnknownOnes) {
    EXPECT_EQ(Run("start_from_sub_quest S2"), "[start_from_sub_quest] Запуск SubQuest с ID: S2");
    std::shared_ptr<SubQuest> sub;
    ASSERT_TRUE(quests->TryGetSubQuest("S2", sub));
    EXPECT_EQ(sub->State(), QuestState::Started);
    EXPECT_EQ(Run("start_from_sub_quest Nope"), "[start_from_sub_quest] SubQuest с ID Nope не найден");
    // Jumps back from S2 into S1, to its second step. The step before it, a, must then count as
    // done, or the quest line would wait for it.
    EXPECT_EQ(Run("start_from_location_quest b"), "[start_from_location_quest] Запуск LocationQuest с ID: b");
    std::shared_ptr<LocationQuest> location;
    ASSERT_TRUE(quests->TryGetLocationQuest("b", location));
    // Asks no more than that the step has left its first state, so the check holds whether b is
    // under way or already finished.
    EXPECT_NE(location->State(), QuestState::NotStarted);
    ASSERT_TRUE(quests->TryGetLocationQuest("a", location));
    EXPECT_EQ(location->State(), QuestState::Completed) << "jumped over";
    EXPECT_EQ(Run("start_from_location_quest zz"), "[start_from_location_quest] LocationQuest с ID zz не найден");
}

TEST_F(GameCommandsTest, BuildingUpgradesAreSilentOnSuccessAndSayWhyNot) {
    auto armory = AddBuilding("Armory", CampTesting::Config("armory", {CampTesting::Level({}, 1, 10), CampTesting::Level({}, 1, 10)}),
                              CampPlaceType::Armory);
    StartCamp();
    // An empty answer is the success here, because the command prints nothing when the upgrade
    // goes through. The level has to be checked separately.
    EXPECT_EQ(Run("upgrade_building_armory"), "");
    EXPECT_EQ(controller->GetUpgrade(*armory)->Level(), 1);
    EXPECT_EQ(Run("upgrade_building_armory"), "");
    EXPECT_EQ(controller->GetUpgrade(*armory)->Level(), 2);
    EXPECT_EQ(Run("upgrade_building_armory"), "[upgrade_building_armory] Здание уже на максимальном уровне");
    EXPECT_EQ(controller->GetUpgrade(*armory)->Level(), 2);
    // The camp has an armory and nothing else, so the other four types find no building. The
    // expected text is put together from the command word itself.
    for (const char* word : {"upgrade_building_storage", "upgrade_building_infirmary", "upgrade_building_workshop", "upgrade_building_car"})
        EXPECT_EQ(Run(word), std::string("[") + word + "] В лагере нет здания этого типа");
}

TEST_F(GameCommandsTest, HeroCommandsReportTheirFailures) {
    // Max starts at rank 0, and opening him amounts to one rank-up.
    EXPECT_EQ(Run("hero_open Max_UpgradesList"), "Use command: hero_open");
    EXPECT_EQ(max->CommonStats->Rank->Value(), 1) << "opening a locked hero ranks it up once";
    EXPECT_EQ(Run("hero_open Nobody"), "[hero_open] Не найдено: данные героя Nobody");

    // Takes Roman to level 2, which HeroConfig sets as the top, so the same command a few lines
    // down has nothing left to raise.
    EXPECT_EQ(Run("hero_upgrade_level Roman_UpgradesList"), "Use command: hero_upgrade_level");
    EXPECT_EQ(roman->CommonStats->Level->Value(), 2);
    EXPECT_TRUE(log->Contains("SaveGame"));
    // Cleared between the two calls so that the next log check is about the second call alone.
    log->Clear();
    EXPECT_EQ(Run("hero_upgrade_level Roman_UpgradesList"), "") << "at the top only the game log hears of it";
    EXPECT_TRUE(log->Contains("Upgrade is already max level"));
    EXPECT_EQ(roman->CommonStats->Level->Value(), 2);

    // Max goes from 1 to 2 with 3 as his limit. Roman already stands at his limit of 1, so his
    // command is answered with a refusal and not with the usual confirmation.
    EXPECT_EQ(Run("hero_upgrade_rank Max_UpgradesList"), "Use command: hero_upgrade_rank");
    EXPECT_EQ(max->CommonStats->Rank->Value(), 2);
    EXPECT_EQ(Run("hero_upgrade_rank Roman_UpgradesList"),
              "[hero_upgrade_rank] Ранг героя Roman_UpgradesList не повышен (он уже на максимуме или без улучшения ранга)");
    EXPECT_EQ(Run("hero_upgrade_rank Nobody"), "[hero_upgrade_rank] Не найдено: данные героя Nobody");

    // The squad has no spawner here: the free slot takes nobody, which is no success.
    EXPECT_EQ(Run("add_hero_to_squad Max_UpgradesList"),
              "[add_hero_to_squad] Герой с ID Max_UpgradesList не добавлен в отряд: нет свободного места или героя нельзя создать");
    Game::Gameplay::Squad::SquadHeroPtr member;
    // The answer alone could mislead, so the squad itself is asked as well.
    EXPECT_FALSE(squad->TryGetHero(MAX, member));
}

TEST_F(GameCommandsTest, AddingAHeroToTheSquadSpawnsItInAFreeSlot) {
    auto spawner = Engine::GameObject::Create("Spawner")->AddComponent<Game::Gameplay::PlayerSpawner>();
    spawner->SetSquad(squad);
    // Has to be in the context before the new squad's first frame, because that is when a squad
    // looks for its spawner. The one made in SetUp stays without.
    GameContextAPI::AddPlayerSpawner(*game, spawner);
    configs->HeroPrefabConfigs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
    auto maxPrefab = std::make_shared<Game::Gameplay::HeroPrefabConfig>();
    maxPrefab->Hero = std::make_shared<Engine::ObjectTemplate>();
    // A template with a name and one entity component is enough to spawn a hero from.
    maxPrefab->Hero->SetRoot(Engine::Json::parse(R"({"name": "Max", "components": [{"$type": "Corvel::Entities::SceneEntity"}]})"));
    configs->HeroPrefabConfigs->HeroConfigs()[MAX] = maxPrefab;
    // The squad takes its spawner at its start.
    auto fresh = Engine::GameObject::Create("Squad")->AddComponent<Game::Gameplay::Squad>();
    // SetSquad replaces the entry that SetUp added, so the command finds the squad that has a
    // spawner.
    GameContextAPI::SetSquad(*game, fresh);
    Step();

    EXPECT_EQ(Run("add_hero_to_squad Max_UpgradesList"), "[add_hero_to_squad] Герой с ID Max_UpgradesList добавлен в отряд");
    Game::Gameplay::Squad::SquadHeroPtr member;
    EXPECT_TRUE(fresh->TryGetHero(MAX, member));
    // Max was locked at rank 0, and adding him raised it to 1.
    EXPECT_EQ(max->CommonStats->Rank->Value(), 1) << "opened first";
    EXPECT_EQ(Run("add_hero_to_squad Max_UpgradesList"), "[add_hero_to_squad] Герой с ID Max_UpgradesList уже в отряде");
    // Roman has a record but no prefab: the config lookup throws, and the console says what.
    const std::string answer = Run("add_hero_to_squad Roman_UpgradesList");
    // rfind with position 0 tests whether the answer starts with the prefix. The rest is the text
    // of the exception, which is left open on purpose: it must be reported under the command's
    // word and must not be the success line.
    EXPECT_EQ(answer.rfind("[add_hero_to_squad] ", 0), 0u) << answer;
    EXPECT_NE(answer, "[add_hero_to_squad] Герой с ID Roman_UpgradesList добавлен в отряд");
}

TEST_F(GameCommandsTest, HardCurrencyTakesAnySignAndRefusesASumThatDoesNotFit) {
    // Negative amounts are accepted and the balance may fall below zero: 1000 - 1500 = -500.
    EXPECT_EQ(Run("add_hard_currency 1000"), "[add_hard_currency] Добавлено: 1000 хард валюты");
    EXPECT_EQ(Run("add_hard_currency -1500"), "[add_hard_currency] Добавлено: -1500 хард валюты");
    EXPECT_EQ(ShopManager::HardCurrency().Value(), -500);
    EXPECT_EQ(Run("set_hard_currency -7"), "[set_hard_currency] Установлено: -7 хард валюты");
    EXPECT_EQ(ShopManager::HardCurrency().Value(), -7);
    // The largest value an int can hold. Adding 1 gives 2147483648, which the command reports as a
    // sum that does not fit, and the balance stays where it was.
    EXPECT_EQ(Run("set_hard_currency 2147483647"), "[set_hard_currency] Установлено: 2147483647 хард валюты");
    EXPECT_EQ(Run("add_hard_currency 1"), "[add_hard_currency] Сумма не помещается в счёт: 2147483648");
    EXPECT_EQ(ShopManager::HardCurrency().Value(), 2147483647);
}

TEST_F(GameCommandsTest, ScenesLoadOnlyByTheirExactFileNameAndAFailingLoaderIsReported) {
    Engine::SceneManager::SetBuildList({{"Bootstrap", "Scenes/Bootstrap.json"}, {"GasStation", "Scenes/GasStation.json"}});
    Engine::SceneManager::SetSceneSource(std::make_shared<EmptyScenes>());
    // The name is checked before anything else: with no application context yet, a wrong spelling
    // is still answered as an unknown scene. From here on the test adds one missing piece at a
    // time and sees the next complaint.
    EXPECT_EQ(Run("load_scene gasstation"), "Сцена 'gasstation' не найдена в Build Settings");
    EXPECT_EQ(Run("load_scene GasStation"), "[load_scene] Не найдено: контекст приложения");
    auto app = Engine::GameObject::Create("App")->AddComponent<App::AppContext>();
    EXPECT_EQ(Run("load_scene GasStation"), "[load_scene] Не найдено: LoadSceneService");
    // A service without its pipelines throws; the console reports it and stays usable.
    Corvel::Contexts::AppContextAPI::AddLoadSceneService(*app, std::make_shared<App::LoadSceneService>());
    EXPECT_EQ(Run("load_scene GasStation"), "[load_scene] LoadSceneService has no _loadLevelPipeline.");
    // Shows that the exception above did not leave the console unable to run further commands.
    EXPECT_EQ(Run("set_fps 20"), "[set_fps] Установлен целевой FPS: 20");

    // A configured service: the name goes into the level pipeline's scene task, which the loader runs.
    rig.files->Set("LevelScene.json", R"({"$type": "App::LoadSceneIndexTask"})");
    rig.files->Set("Level.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$asset": "LevelScene.json"}]})");
    auto loader = app->GameObject()->AddComponent<App::AppLoader>();
    // Keeps the loader from starting by itself, so what it runs is what the command gave it.
    loader->SetAutoRun(false);
    Corvel::Contexts::AppContextAPI::AddAppLoader(*app, loader);
    auto service = Engine::JsonSerializer::Read<App::LoadSceneService>(
        Engine::Json::parse(R"({"$type": "App::LoadSceneService", "loadLevelPipeline": {"$asset": "Level.json"}})"), "service", &rig.assets);
    ASSERT_TRUE(service);
    service->Init(*app);
    // Replaces the service without pipelines that was added above.
    Corvel::Contexts::AppContextAPI::SetLoadSceneService(*app, service);
    EXPECT_EQ(Run("load_scene GasStation"), "[load_scene] Загружается сцена: GasStation");
    // The asset database hands out the same task object for the same path, so the name written by
    // the command can be read back here. The comparison after it shows in the same way that the
    // loader was given this pipeline's tasks.
    EXPECT_EQ(rig.assets.Load<App::LoadSceneIndexTask>("LevelScene.json")->SceneName, "GasStation");
    EXPECT_EQ(loader->Tasks(), rig.assets.Load<App::LoadingPipeline>("Level.json")->LoadingTasks());
    // The answer comes when loading begins; the tasks and the scene change need frames to run.
    Steps(4);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->Name(), "GasStation");
}

TEST_F(GameCommandsTest, CompletingTheMissionAndUnlockingMapPoints) {
    EXPECT_EQ(Run("complete_mission"), "[complete_mission] Миссия завершена");
    EXPECT_TRUE(mission->IsCompleted());
    // The time scale is global, so it is put back to 1 whatever completing the mission did to it.
    Engine::Time::SetTimeScale(1.0f);

    EXPECT_EQ(Run("unlock_world_map_point GasStation_MapPointConfig"), "[unlock_world_map_point] Не найдено: WorldMapPointsManager (карта мира лагеря)");
    auto points = Engine::GameObject::Create("Points")->AddComponent<WorldMapPointsManager>();
    // Holds the smallest set of pieces from which the manager can show a point: a template and a
    // container for the point, and the same pair for its marker. The marker's view refers to its
    // button by id inside the template.
    WorldMapPointsManager::Parts parts;
    parts.PointTemplate = std::make_shared<Engine::ObjectTemplate>();
    parts.PointTemplate->SetRoot(Engine::Json::parse(R"({"name": "Point", "components": [{"$type": "Game::Meta::WorldMapPointObject"}]})"));
    parts.PointsContainer = Engine::GameObject::Create("Map")->Transform();
    parts.MarkerTemplate = std::make_shared<Engine::ObjectTemplate>();
    parts.MarkerTemplate->SetRoot(Engine::Json::parse(R"({"name": "Marker", "components": [{"$type": "Engine::UI::Button", "$id": "button"},
        {"$type": "Game::Meta::WorldMapPointView", "button": {"$ref": "button"}}]})"));
    parts.WorldToScreenViewContainer = Engine::GameObject::Create("Markers")->Transform();
    auto gas = std::make_shared<WorldMapPointConfig>();
    // This is the id the command has to name. The same line failed above for want of a manager,
    // and it works once this config is wired in.
    gas->Id = "GasStation_MapPointConfig";
    parts.OterConfigs = {gas};
    points->Wire(parts);
    EXPECT_EQ(Run("unlock_world_map_point Nowhere"), "[unlock_world_map_point] Конфиг точки Nowhere не найден");
    // Knowing a config does not put it on the map, and a wrong id adds nothing either.
    EXPECT_TRUE(points->Points().empty());
    EXPECT_EQ(Run("unlock_world_map_point GasStation_MapPointConfig"), "[unlock_world_map_point] Точка GasStation_MapPointConfig открыта на карте");
    ASSERT_EQ(points->Points().size(), 1u);
}

TEST_F(GameCommandsTest, EveryPresetLineOfEveryListIsAKnownCommand) {
    Engine::SceneManager::SetBuildList({{"Bootstrap", "Scenes/Bootstrap.json"}, {"Camp", "Scenes/Camp.json"}});
    std::vector<std::string> lines;
    // Copies the lines of the tab on show into one list. They are gathered from all six tabs
    // before any is run, so a command cannot change the lists while they are being collected.
    const auto take = [&] {
        const auto shown = ConsoleRig::Lines(*console);
        lines.insert(lines.end(), shown.begin(), shown.end());
    };
    console->ShowQuestsTab();
    take();
    console->ShowItemsTab();
    take();
    console->ShowCommandsTab();
    take();
    console->ShowCampCommandsTab();
    take();
    console->ShowOtherCommandsTab();
    take();
    console->ShowAppCommandsTab();
    take();
    // Guards the loop below, which would pass without checking anything if the tabs came up empty.
    EXPECT_GT(lines.size(), 80u);
    for (const std::string& line : lines) {
        // The word ends at the first space. For a line without arguments find gives npos and the
        // whole line is taken.
        const std::string word = line.substr(0, line.find(' '));
        // Many of these commands fail here for want of a scene or a building, and that is fine.
        // What must not come back is the answer for an unknown command; the registry is then
        // searched for the exact word as well.
        EXPECT_NE(Run(line).rfind("Неизвестная команда: ", 0), 0u) << line;
        EXPECT_TRUE(std::any_of(CommandRegistry::Commands().begin(), CommandRegistry::Commands().end(),
                                [&](const auto& entry) { return entry.first == word; }))
            << line;
    }
}

TEST_F(GameCommandsTest, TheQuestItemAndOtherListsFollowTheConfiguration) {
    console->ShowQuestsTab();
    // Each sub quest is followed by its own location steps in the order of the config, after one
    // fixed line for the mission.
    EXPECT_EQ(ConsoleRig::Lines(*console),
              (std::vector<std::string>{"complete_mission", "start_from_sub_quest S1", "start_from_location_quest a",
                                        "start_from_location_quest b", "start_from_sub_quest S2", "start_from_location_quest c"}));
    EXPECT_EQ(ConsoleRig::Labels(*console)[2], "    [LocationQuest] Quest.Task.a") << "the key itself, not its text";

    // Empty slots are passed over.
    configs->GlobalQuestConfigService->Configs.push_back(nullptr);
    // The second sub quest, S2, gets an empty step, so the null case is covered at both depths.
    // The count must stay at six.
    configs->GlobalQuestConfigService->Configs[0]->QuestConfigs[1]->LocationQuestConfigs.push_back(nullptr);
    console->ShowQuestsTab();
    EXPECT_EQ(ConsoleRig::Lines(*console).size(), 6u);

    configs->ItemConfigService->ItemConfigs.push_back(nullptr);
    console->ShowItemsTab();
    // The size preset comes first, then the player's items, then the camp's. Potion appears in
    // both groups and wood in the camp's alone, and the empty config adds no line.
    EXPECT_EQ(ConsoleRig::Lines(*console), (std::vector<std::string>{"set_inventory_size 50", "player_give_item potion 1",
                                                                     "camp_give_item potion 1", "camp_give_item wood 1"}));
    EXPECT_EQ(ConsoleRig::Labels(*console),
              (std::vector<std::string>{"[Команда] Установить размер инвентаря", "[Item_Player] Potion", "[Item_Camp] Potion", "[Item_Camp] Wood"}));

    console->ShowOtherCommandsTab();
    const auto other = ConsoleRig::Lines(*console);
    // Fatal, because index 7 is used below on both lists. Labels and lines run in parallel, so the
    // same index means the same entry.
    ASSERT_EQ(other.size(), 14u);
    EXPECT_EQ(other[7], "set_player_run_speed 4.5");
    EXPECT_EQ(ConsoleRig::Labels(*console)[7], "[Команда] Установить норм скорость бега игрока");
    // Runs the preset as it stands in the list, which shows that its fraction is read and printed
    // back unchanged.
    EXPECT_EQ(Run(other[7]), "[set_player_run_speed] Установлена скорость бега: 4.5");
}

// Outside any scene every command that needs a scene says, in one line under its word, what it lacks.
class GameCommandsWithoutScenesTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // No game, camp or application context is created in this fixture, and that absence is
        // what its test is about.
        CommandRegistry::Reset();
        console = rig.MakeConsole();
    }
    ConsoleRig rig;
    std::shared_ptr<DebugConsole> console;
};

TEST_F(GameCommandsWithoutScenesTest, EachCommandNamesWhatItLacks) {
    // The arguments are all well formed, so the lines get past the usage checks and fail at the
    // first thing they look up. Building commands ask for the camp context, the map command for
    // its manager and the rest for the game scene's context.
    struct Case {
        const char* line;
        const char* answer;
    } cases[] = {
        {"start_from_sub_quest S1", "[start_from_sub_quest] Не найдено: контекст игровой сцены"},
        {"start_from_location_quest a", "[start_from_location_quest] Не найдено: контекст игровой сцены"},
        {"camp_give_item wood 1", "[camp_give_item] Не найдено: контекст игровой сцены"},
        {"player_give_item wood 1", "[player_give_item] Не найдено: контекст игровой сцены"},
        {"set_inventory_size 5", "[set_inventory_size] Не найдено: контекст игровой сцены"},
        {"infinite_hp", "[infinite_hp] Не найдено: контекст игровой сцены"},
        {"no_infinite_hp", "[no_infinite_hp] Не найдено: контекст игровой сцены"},
        {"restore_hp", "[restore_hp] Не найдено: контекст игровой сцены"},
        {"infinite_ammo", "[infinite_ammo] Не найдено: контекст игровой сцены"},
        {"no_infinite_ammo", "[no_infinite_ammo] Не найдено: контекст игровой сцены"},
        {"set_player_run_speed 3", "[set_player_run_speed] Не найдено: контекст игровой сцены"},
        {"set_player_speed 3", "[set_player_speed] Не найдено: контекст игровой сцены"},
        {"upgrade_building_storage", "[upgrade_building_storage] Не найдено: контекст лагеря (команда работает в лагере)"},
        {"upgrade_building_car", "[upgrade_building_car] Не найдено: контекст лагеря (команда работает в лагере)"},
        {"infinity_resources", "[infinity_resources] Не найдено: контекст игровой сцены"},
        {"infinity_items", "[infinity_items] Не найдено: контекст игровой сцены"},
        {"hero_open Max_UpgradesList", "[hero_open] Не найдено: контекст игровой сцены"},
        {"hero_upgrade_level Max_UpgradesList", "[hero_upgrade_level] Не найдено: контекст игровой сцены"},
        {"hero_upgrade_rank Max_UpgradesList", "[hero_upgrade_rank] Не найдено: контекст игровой сцены"},
        {"add_hero_to_squad Max_UpgradesList", "[add_hero_to_squad] Не найдено: контекст игровой сцены"},
        {"unlock_world_map_point GasStation_MapPointConfig", "[unlock_world_map_point] Не найдено: WorldMapPointsManager (карта мира лагеря)"},
        {"complete_mission", "[complete_mission] Не найдено: контекст игровой сцены"},
    };
    for (const Case& c : cases) {
        const std::size_t before = ConsoleRig::Output(*console).size();
        console->ExecuteCommand(c.line);
        const auto lines = ConsoleRig::Output(*console);
        // Exactly one new line is demanded, so a command may neither stay silent nor complain
        // twice. It is fatal because the front would otherwise be an older answer.
        ASSERT_EQ(lines.size(), before + 1) << c.line << ": one line";
        EXPECT_EQ(lines.front(), c.answer) << c.line;
    }

    // A scene without a player: the player commands say so.
    auto game = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    // With a game context present the lookup gets one step further and now stops at the player.
    console->ExecuteCommand("restore_hp");
    EXPECT_EQ(ConsoleRig::Output(*console).front(), "[restore_hp] Не найдено: игрок");
    // A bare entity with no weapon and no RunBehaviour. The player is found this time, and the
    // ammunition and run speed commands each name the part of him they miss.
    Corvel::Contexts::GameContextAPI::AddPlayer(*game, std::make_shared<ReactiveVariable<std::shared_ptr<IEntity>>>(
                                                           std::make_shared<Corvel::Entities::Entity>()));
    console->ExecuteCommand("infinite_ammo");
    EXPECT_EQ(ConsoleRig::Output(*console).front(), "[infinite_ammo] Не найдено: оружие игрока");
    console->ExecuteCommand("set_player_run_speed 3");
    EXPECT_EQ(ConsoleRig::Output(*console).front(), "[set_player_run_speed] Не найдено: бег игрока (RunBehaviour)");
}

#endif
