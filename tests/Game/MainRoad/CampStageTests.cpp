#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/MainRoad/GameStartFixture.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuildingModel.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/WorldMap/WorldMapView.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;

// A game saved in the camp: the menu's start goes back there through the camp pipeline.
class CampStageTest : public MainRoadTesting::GameStartFixture {
protected:
    // The records of a game left in the camp; the tutorial's when it has a record.
    void WriteCampSave(int tutorialIndex = -1) {
        std::vector<std::pair<std::string, Engine::Json>> records{
            {"GameInfoSaveData", {{"IsGameStarted", true}, {"SceneIndex", 2}}},
            {"HeroesSaveData",
             {{"DataList",
               {{{"HeroID", Game::Gameplay::HeroesId::Roman}, {"InSquad", true}, {"SquadIndex", 0}, {"Level", 1}, {"Rank", 1}, {"HitPoints", 40.0}}}}}},
            {"PlayerInventoryData", {{"InventorySize", 4}, {"Inventory", {{{"ItemId", "Wood"}, {"ItemRarity", 0}, {"Count", 5}}}}}},
        };
        if (tutorialIndex >= 0) records.emplace_back("CampTutorialSaveData", Engine::Json{{"Index", tutorialIndex}});
        WriteSave(records);
    }

    // Boot, the menu's start, the camp behind the loading screen.
    void GoToTheCamp() {
        StartGame();
        ASSERT_TRUE(RunUntil([] { const auto start = Find("Start"); return start && start->ActiveInHierarchy(); }));
        // What the menu's boot logs is the main road's concern; from here on it is the camp's.
        log->Clear();
        ASSERT_TRUE(Click(Find("Start")));
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Camp" && ContinueOffered(); }))
            << ActiveScene() << " " << ::testing::PrintToString(Messages(Engine::LogLevel::Error));
    }

    static std::shared_ptr<Game::Meta::CampContext> Camp() { return Game::Meta::CampContext::Instance(); }

    static int Count(const Game::Meta::Inventory& inventory, const std::string& id) {
        int count = 0;
        for (const auto& item : inventory.Items())
            if (item->Id() == id) count += inventory.GetItemCount(item);
        return count;
    }
};

} // namespace

TEST_F(CampStageTest, TheMenusStartLoadsTheSavedCampAndItsGameStartRunsTheCampServices) {
    WriteCampSave();
    GoToTheCamp();
    ASSERT_NE(Camp(), nullptr);
    const auto context = Game::Core::Player::GameContext::Instance();
    ASSERT_NE(context, nullptr);
    // Both contexts' loaders, the gameplay nine first, then the camp's five.
    const auto manager = AppContextAPI::GetSaveLoadManager(*App::AppContext::Instance());
    EXPECT_EQ(manager->SaveLoaders().size(), 14u);
    // The pipeline's tutorial task started the first step; play waits for the continue button.
    EXPECT_TRUE(log->Contains("Start step = StartDialog"));
    EXPECT_EQ(CampContextAPI::GetCampTutorial(*Camp())->State()->CurrentStepIndex(), 0);
    EXPECT_FALSE(IsPlaying());

    ASSERT_TRUE(Click(Descendant(LoadingScreen()->GameObject(), "Continue")));
    ASSERT_TRUE(RunUntil([] { return IsPlaying() && !LoadingScreen()->IsShow(); }));

    // The saved roster: in the camp Roman walks alone, at his saved hit points, and waits in the
    // infirmary's queue.
    const auto player = GameContextAPI::GetPlayer(*context)->Value();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(Corvel::Objects::CoreAPI::GetID(*player)->Value(), Game::Gameplay::HeroesId::Roman);
    EXPECT_FLOAT_EQ(Corvel::Objects::LifeAPI::GetHitPoints(*player)->Value(), 40.0f);
    const auto hospital = CampContextAPI::GetHospitalBuilding(*Camp());
    ASSERT_EQ(hospital->Model()->HeroQueue().size(), 1u);
    EXPECT_EQ(hospital->Model()->HeroQueue()[0]->Id, Game::Gameplay::HeroesId::Roman);

    // The arrival moved the carried wood into the camp storage and saved.
    EXPECT_EQ(Count(*CampContextAPI::GetStorage(*Camp()), "Wood"), 5);
    EXPECT_EQ(Count(*GameContextAPI::GetInventory(*context), "Wood"), 0);
    const auto saved = ReadSave();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Record(*saved, "PlayerInventoryData")["Inventory"].size(), 0u);
    EXPECT_EQ(Record(*saved, "CampStorageInventoryData")["Storage"][0].value("ItemId", ""), "Wood");

    // The tutorial's first step: Lisa's touch finishes it, and the observer saves its record.
    const auto lisa = Engine::FindObjectOfType<TouchButton_Event>();
    ASSERT_NE(lisa, nullptr);
    lisa->OnEnter();
    lisa->OnTouch();
    EXPECT_EQ(CampContextAPI::GetCampTutorial(*Camp())->State()->CurrentStepIndex(), 1);
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(Record(*ReadSave(), "CampTutorialSaveData").value("Index", -1), 0);

    // Every camp start handler ran: none was missing or failed.
    EXPECT_EQ(Messages(Engine::LogLevel::Error), std::vector<std::string>{});
    for (const char* handler : {"_campHudView", "_heroesView", "_dialogPointsController", "_hospitalBuilding", "_campBuildingService",
                                "_campDeactivatedDialogSaver", "_campTutorialSaveObserver", "_campLocationQuestSaveObserver",
                                "_worldMapModule", "_campUncompleteRelatedQuestInstaller", "_gunDetailsApplier"})
        for (const auto& message : log->Messages())
            EXPECT_EQ(message.find(std::string("'") + handler + "'"), std::string::npos) << message;
}

TEST_F(CampStageTest, TheMapButtonOpensTheWorldMapAndItsCloseButtonGoesBackToTheCamp) {
    // Past the tutorial, which keeps the map button locked until its last steps.
    WriteCampSave(5);
    GoToTheCamp();
    ASSERT_TRUE(Click(Descendant(LoadingScreen()->GameObject(), "Continue")));
    ASSERT_TRUE(RunUntil([] { return IsPlaying() && !LoadingScreen()->IsShow(); }));
    log->Clear();

    const auto map = Find("WorldMapScreen");
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->ActiveInHierarchy());
    ASSERT_TRUE(Click(Find("WorldMapButton")));
    EXPECT_TRUE(map->ActiveInHierarchy());
    EXPECT_EQ(CampContextAPI::GetWorldMapView(*Camp())->GameObject(), map);
    ASSERT_TRUE(Click(Descendant(map, "MapClose")));
    EXPECT_FALSE(map->ActiveInHierarchy());
}
