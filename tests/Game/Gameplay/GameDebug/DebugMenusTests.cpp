/*
 * Drives the in-game debug windows and the cheat tool, reading the drawn interface back from a
 * recorder instead of a screen. DebugMenusTest builds a game context with one hero, its upgrades
 * and three menus on one object; its tests press buttons by their text, step frames and compare
 * the recorded windows, labels and buttons with what they expect. DebugToolTest calls the tool
 * directly on a camp and on hand-built gun, weapon and hero entities. Input and drawing meet in
 * frames, so the effect of a press is read after a further Step. Without GAME_DEBUG_CONSOLE no
 * test here is built.
 */
#include "Game/Gameplay/GameDebug/DebugConsoleBuild.h"

#if GAME_DEBUG_CONSOLE

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/DebugGui.h"
#include "Engine/UI/DebugGuiRecorder.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GunDetailsConfigService.h"
#include "Game/Gameplay/GameDebug/CampDebugMenu.h"
#include "Game/Gameplay/GameDebug/DebugTool.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/Squad/WeaponData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/Debug/DetailDebugMenu.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/UpgradeDetailController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/Debug/HeroDebugMenu.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Game::Meta::HeroUpgrades;
using Engine::UI::DebugGuiRecorder;
using Kind = DebugGuiRecorder::Kind;
using Game::GameDebug::CampDebugMenu;
using Game::Meta::DetailDebugMenu;

namespace {

// Stands both in the upgrade config's HeroId and in the hero record's Id. The two must stay equal,
// and the hero window's label is expected to show the same text.
const std::string ROMAN = "Roman_UpgradesList";

class DebugMenusTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        recorder = Engine::UI::DebugGui::Current().Recorder();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // recorder.
        ASSERT_TRUE(recorder);

        context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        auto heroesObject = Engine::GameObject::Create("Heroes");
        heroes = heroesObject->AddComponent<Game::Gameplay::HeroesController>();
        auto stats = heroesObject->AddComponent<HeroStatsController>();
        stats->SetHeroesController(heroes);
        Corvel::Contexts::GameContextAPI::AddCampDialogsController(*context, std::make_shared<Game::Meta::CampDialogsController>());
        auto config = std::make_shared<HeroUpgradeConfigsList>();
        config->HeroId = ROMAN;
        config->CharacterName = Game::Meta::CharactersNames::Roman;
        config->LevelUpgradeConfigs = std::make_shared<HeroLevelUpgradeConfig>();
        config->LevelUpgradeConfigs->SetMaxLevel(5);
        // One price for each of the five levels. At a flat 100, experience sums are easy to
        // follow: 150 buys one level and leaves 50.
        config->LevelUpgradeConfigs->PriceTable()._levels = {100, 100, 100, 100, 100};
        config->RankUpgradeConfigs = std::make_shared<HeroRankUpgradeConfig>();
        config->RankUpgradeConfigs->SetMaxLevel(3);
        auto service = std::make_shared<HeroUpgradeConfigService>();
        service->HeroesUpgradeConfigs = {config};
        upgrades = heroesObject->AddComponent<HeroUpgradesController>();
        upgrades->SetHeroesController(heroes);
        upgrades->SetHeroStatsController(stats);
        upgrades->SetConfigService(service);
        upgrades->BuildUpgrades();
        Corvel::Contexts::HeroesContextAPI::AddHeroUpgradesController(*context, upgrades);
        Corvel::Contexts::HeroesContextAPI::AddHeroesController(*context, heroes);
        roman = std::make_shared<Game::Gameplay::HeroData>();
        roman->Id = ROMAN;
        roman->CommonStats->Rank->SetValue(1);
        HeroesSaveLoader::InitHeroStats(*roman);
        heroes->AddHeroData(roman);
        // Comes last in the hero set-up: the upgrades are built, both controllers are in the
        // context and the record is already in the heroes controller when the game start is
        // announced.
        upgrades->OnStartGame();

        auto menus = Engine::GameObject::Create("DebugMenus");
        hero = menus->AddComponent<HeroDebugMenu>();
        detail = menus->AddComponent<DetailDebugMenu>();
        detail->GunDetailsConfigService = std::make_shared<Game::Meta::GunDetailsConfigService>();
        // The configs stay null because the menu is checked for the keys alone. "scope" goes in
        // before "barrel" so that a test can tell sorted order from insertion order.
        detail->GunDetailsConfigService->DetailsConfigs["scope"] = nullptr;
        detail->GunDetailsConfigService->DetailsConfigs["barrel"] = nullptr;
        camp = menus->AddComponent<CampDebugMenu>();
        camp->HeroDebugMenu = hero;
        camp->DetailDebugMenu = detail;
    }

    void Pressed(const std::string& button) {
        // The press is handed to the recorder first and the Step then runs the frame in which the
        // menus meet it. What the press opened or closed is looked at after one more Step in the
        // tests that compare windows.
        recorder->PressButton(button);
        Step();
    }
    // Returns the rectangle of the first window recorded under the id. A window that was not drawn
    // gives an empty rectangle, so a comparison with a real position fails instead of passing by
    // chance.
    Engine::Rect WindowRect(int id) const {
        for (const auto& entry : recorder->Entries())
            if (entry.kind == Kind::BeginWindow && entry.id == id) return entry.rect;
        return {};
    }

    std::shared_ptr<DebugGuiRecorder> recorder;
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<HeroUpgradesController> upgrades;
    std::shared_ptr<Game::Gameplay::HeroData> roman;
    std::shared_ptr<HeroDebugMenu> hero;
    std::shared_ptr<DetailDebugMenu> detail;
    std::shared_ptr<CampDebugMenu> camp;
};

} // namespace

TEST_F(DebugMenusTest, TheCampWindowOpensOneSubWindowAtATimeAndHidingKeepsTheChoiceAndThePlace) {
    Step();
    EXPECT_TRUE(recorder->HasWindow(CampDebugMenu::WINDOW_ID));
    // Half of what the window leaves free: (1920 - 300) / 2 = 810.
    EXPECT_EQ(WindowRect(0), (Engine::Rect{810, 10, 300, 200})) << "centred on a 1920 pixel screen";
    EXPECT_EQ(recorder->Texts(Kind::Button), (std::vector<std::string>{"Hero Debug Menu", "Detail Debug Menu", "Hide All Menus"}));
    EXPECT_FALSE(recorder->HasWindow(HeroDebugMenu::WINDOW_ID));

    Pressed("Detail Debug Menu");
    Step();
    EXPECT_TRUE(recorder->HasWindow(DetailDebugMenu::WINDOW_ID));
    EXPECT_FALSE(recorder->HasWindow(HeroDebugMenu::WINDOW_ID));
    // The bare numbers given to WindowRect are window ids: 0 is the camp window, 1 the hero window
    // and 2 the detail window. Changing a WINDOW_ID constant means changing these calls too.
    EXPECT_EQ(WindowRect(2), (Engine::Rect{600, 200, 500, 400}));

    Pressed("Hero Debug Menu");
    // One frame as long as the whole delay must be enough to make the hero menu ready. The
    // assertion stops the test here if it is not, since the window checks below depend on it.
    Step(HeroDebugMenu::START_DELAY);
    ASSERT_TRUE(hero->IsReady());
    Step();
    EXPECT_TRUE(recorder->HasWindow(HeroDebugMenu::WINDOW_ID));
    EXPECT_FALSE(recorder->HasWindow(DetailDebugMenu::WINDOW_ID));

    // Both windows are moved away from their first positions, so the checks after showing them
    // again can tell a kept place from a default one. Dragging changes the corner and leaves the
    // size: 300 by 200 and 700 by 400 come back unchanged.
    recorder->DragWindowTo(CampDebugMenu::WINDOW_ID, {100, 60});
    recorder->DragWindowTo(HeroDebugMenu::WINDOW_ID, {20, 300});
    Step();
    Pressed("Hide All Menus");
    Step();
    EXPECT_FALSE(recorder->HasWindow(CampDebugMenu::WINDOW_ID));
    EXPECT_FALSE(recorder->HasWindow(HeroDebugMenu::WINDOW_ID));
    // While hidden, the menu must still offer a way back, so one button remains and it is the
    // first thing drawn.
    EXPECT_EQ(recorder->Texts(Kind::Button), std::vector<std::string>{"Show All Menus"});
    EXPECT_EQ(recorder->Entries()[0].rect, (Engine::Rect{10, 10, 200, 50}));

    Pressed("Show All Menus");
    Step();
    EXPECT_EQ(camp->ActiveMenu(), "Hero");
    EXPECT_EQ(WindowRect(0), (Engine::Rect{100, 60, 300, 200}));
    EXPECT_EQ(WindowRect(1), (Engine::Rect{20, 300, 700, 400}));
    // The camp, hero and detail menus sit on the same object, so switching it off silences all
    // three. The empty list also shows that the recorder does not carry entries over from earlier
    // frames.
    camp->GameObject()->SetActive(false);
    Step();
    EXPECT_TRUE(recorder->Entries().empty()) << "a disabled menu draws nothing";
}

TEST_F(DebugMenusTest, TheHeroWindowListsTheControllersHeroesAfterAFifthOfASecondAndItsButtonsUpgrade) {
    // Set before the first Step so that the first layout already uses it: (1000 - 300) / 2 = 350
    // for the camp window.
    Engine::Rendering::Screen::SetResolution(1000, 600);
    Step();
    EXPECT_EQ(WindowRect(0), (Engine::Rect{350, 10, 300, 200}));
    Pressed("Hero Debug Menu");
    // Opening the window does not make its list ready at once. The loop then crosses the delay in
    // short frames of 0.05 seconds, where the first test crosses it in a single one.
    EXPECT_FALSE(hero->IsReady());
    while (!hero->IsReady()) Step(0.05f);
    Step();
    EXPECT_EQ(WindowRect(1), (Engine::Rect{50, 200, 700, 400}));
    EXPECT_EQ(recorder->Texts(Kind::Label), (std::vector<std::string>{"Camp Debug Menu", "Hero Debug Menu", "Hero ID: Roman_UpgradesList"}));

    // 50 held plus 100 added makes 150; the level costs 100, so level 2 is reached and 50 stays on
    // the account.
    roman->CommonStats->Exp->SetValue(50);
    Pressed("Add 100 Exp");
    EXPECT_EQ(roman->CommonStats->Level->Value(), 2) << "one level-up";
    EXPECT_EQ(roman->CommonStats->Exp->Value(), 50);
    // Read beforehand so the check is about one step up and does not depend on the rank SetUp
    // gave. The config allows rank 3, which leaves room for it.
    const int rank = roman->CommonStats->Rank->Value();
    Pressed("Add 10 Cards");
    EXPECT_EQ(roman->CommonStats->Rank->Value(), rank + 1);

    // Heroes the controller gains later are listed too.
    auto max = std::make_shared<Game::Gameplay::HeroData>();
    // This hero has no upgrade config in SetUp's service, so its label proves that the window
    // lists the heroes controller's records and not the configs.
    max->Id = "Max_UpgradesList";
    HeroesSaveLoader::InitHeroStats(*max);
    heroes->AddHeroData(max);
    Step();
    EXPECT_EQ(recorder->Texts(Kind::Label).back(), "Hero ID: Max_UpgradesList");
}

TEST_F(DebugMenusTest, TheDetailWindowListsTheConfiguredIdsOrSaysTheConfigIsMissing) {
    Step();
    EXPECT_EQ(detail->DetailIds(), (std::vector<std::string>{"barrel", "scope"}));
    // Drawing by hand in a fresh pass shows the detail window alone. Without it the labels of the
    // camp window from the last frame would be in the list as well.
    recorder->BeginPass();
    detail->RenderGUI(*recorder);
    EXPECT_EQ(recorder->Texts(Kind::Label), (std::vector<std::string>{"Detail Debug Menu", "Detail ID: barrel", "Detail ID: scope"}));

    auto bare = Engine::GameObject::Create("Bare")->AddComponent<DetailDebugMenu>();
    // The menu has no config service. Its frame logs the error and leaves the id list empty, and
    // the window is still drawn afterwards.
    Step();
    EXPECT_TRUE(bare->DetailIds().empty());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "GunDetailsConfigService not found!"));
    recorder->BeginPass();
    bare->RenderGUI(*recorder);
    EXPECT_TRUE(recorder->HasWindow(DetailDebugMenu::WINDOW_ID)) << "the window still draws";
}

TEST_F(DebugMenusTest, HeroButtonsWithoutAnUpgradesControllerDoNothing) {
    // AddHeroExp is called directly, past the window and its buttons, so what is tested is the
    // lookup of the controller: a missing one costs a log line and leaves the experience at 0.
    Corvel::Contexts::HeroesContextAPI::DelHeroUpgradesController(*context);
    hero->AddHeroExp(ROMAN, 100);
    EXPECT_EQ(roman->CommonStats->Exp->Value(), 0);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "HeroDebugMenu: the scene has no HeroUpgradesController"));
}

class DebugToolTest : public CampTesting::CampFixture {};

TEST_F(DebugToolTest, TheCampCheatsReachTheStorageAndTheBuildings) {
    // Two level configs make 2 the highest level. The calls below therefore go 0 to 1 by an
    // upgrade, to 2 when 5 is asked for, and back to 0 by the reset.
    auto workshop = AddBuilding("Workshop", CampTesting::Config("workshop", {CampTesting::Level({}, 1, 10), CampTesting::Level({}, 1, 10)}),
                                Game::Meta::CampPlaceType::Workshop);
    StartCamp();
    auto tool = Engine::GameObject::Create("Tool")->AddComponent<Game::GameDebug::DebugTool>();
    tool->SetAddResources({Game::Meta::Loot(wood, 3), Game::Meta::Loot(nails, 2)});
    tool->AddResources();
    EXPECT_EQ(Held(*storage, wood), 3);
    EXPECT_EQ(Held(*storage, nails), 2);

    tool->UpgradeBuilding(*workshop);
    EXPECT_EQ(controller->GetUpgrade(*workshop)->Level(), 1);
    tool->SetBuildingLevel(*workshop, 5);
    EXPECT_EQ(controller->GetUpgrade(*workshop)->Level(), 2) << "clamped to the top";
    tool->ResetAllBuildings();
    EXPECT_EQ(controller->GetUpgrade(*workshop)->Level(), 0);

    // A detail: a copy of the template goes to the gun's install request.
    auto gun = Engine::GameObject::Create("Gun")->AddComponent<Corvel::Entities::SceneEntity>();
    // Stands in for the gun's own handling of a new detail. The tool raises this event on the gun
    // and the subscriber keeps what it received for the checks below.
    auto setup = std::make_shared<Corvel::Elements::Event<std::shared_ptr<Corvel::Entities::IEntity>>>();
    std::vector<std::shared_ptr<Corvel::Entities::IEntity>> installed;
    setup->Subscribe(Engine::Action<std::shared_ptr<Corvel::Entities::IEntity>>(
        [&installed](std::shared_ptr<Corvel::Entities::IEntity> detail) { installed.push_back(std::move(detail)); }));
    Corvel::Objects::WeaponAPI::AddSetupGunDetailAction(*gun, setup);
    auto scope = Engine::GameObject::Create("Scope")->AddComponent<Corvel::Entities::SceneEntity>();
    tool->SetupDetail(*gun, *scope);
    // Must be fatal, because the next line takes element 0.
    ASSERT_EQ(installed.size(), 1u);
    auto copy = std::dynamic_pointer_cast<Corvel::Entities::SceneEntity>(installed[0]);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, scope);
    EXPECT_EQ(copy->GameObject()->Name(), "Scope");

    // A detail's level: the hero is the detail's parent's parent.
    auto hero = Engine::GameObject::Create("Hero")->AddComponent<Corvel::Entities::SceneEntity>();
    auto weapon = Engine::GameObject::Create("Weapon")->AddComponent<Corvel::Entities::SceneEntity>();
    auto barrel = Engine::GameObject::Create("Barrel")->AddComponent<Corvel::Entities::SceneEntity>();
    Corvel::Objects::CoreAPI::AddID(*hero, std::make_shared<Corvel::Elements::ReactiveVariable<std::string>>(ROMAN));
    Corvel::Objects::CoreAPI::AddID(*barrel, std::make_shared<Corvel::Elements::ReactiveVariable<std::string>>("barrel"));
    // The chain is barrel, weapon, hero. The tool reads the hero's ID two parents up to find the
    // hero record, and the barrel's own ID to find the matching DetailData in that record's
    // weapon, so both pairs of IDs have to agree.
    Corvel::Objects::CoreAPI::AddEntityParent(*weapon, hero);
    Corvel::Objects::CoreAPI::AddEntityParent(*barrel, weapon);
    auto heroes = Engine::GameObject::Create("Heroes")->AddComponent<Game::Gameplay::HeroesController>();
    Corvel::Contexts::HeroesContextAPI::AddHeroesController(*game, heroes);
    auto roman = std::make_shared<Game::Gameplay::HeroData>();
    roman->Id = ROMAN;
    roman->WeaponData = std::make_shared<Game::Gameplay::WeaponData>();
    auto owned = std::make_shared<Game::Meta::DetailData>();
    owned->Id = "barrel";
    roman->WeaponData->AddDetailData(owned);
    heroes->AddHeroData(roman);
    auto detailUpgrades = Engine::GameObject::Create("DetailUpgrades")->AddComponent<Game::Meta::UpgradeDetailController>();
    Corvel::Contexts::CampContextAPI::AddUpgradeDetailController(*camp, detailUpgrades);
    tool->SetupDetailLevel(*barrel, 7);
    // The weapon itself was given no ID and has one parent instead of two, so the second call
    // below cannot be resolved and the 7 set here has to survive it.
    EXPECT_EQ(owned->Level->Value(), 7);
    // Off a hero's weapon: nothing changes and the line says why.
    tool->SetupDetailLevel(*weapon, 3);
    EXPECT_EQ(owned->Level->Value(), 7);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "DebugTool: the detail has no ID or is not on a hero's weapon"));

    tool->ShowWorldMapPoint(nullptr);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "DebugTool: no WorldMapPointsManager in the scene"));
}

#endif
