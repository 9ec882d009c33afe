#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/InputSystem.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/MainRoad/GameStartFixture.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Hospital/HospitalBuildingModel.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/WorldMap/WorldMapView.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStat.h"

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
               {{{"HeroID", Game::Gameplay::HeroesId::Roman},
                 {"InSquad", true},
                 {"SquadIndex", 0},
                 {"Level", 1},
                 {"Rank", 1},
                 {"HitPoints", 40.0}}}}}},
            {"PlayerInventoryData", {{"InventorySize", 4}, {"Inventory", {{{"ItemId", "Wood"}, {"ItemRarity", 0}, {"Count", 5}}}}}},
        };
        if (tutorialIndex >= 0) records.emplace_back("CampTutorialSaveData", Engine::Json{{"Index", tutorialIndex}});
        WriteSave(records);
    }

    // Boot, the menu's start, the camp behind the loading screen.
    void GoToTheCamp() {
        StartGame();
        ASSERT_TRUE(RunUntil([] {
            const auto start = Find("Start");
            return start && start->ActiveInHierarchy();
        }));
        // What the menu's boot logs is the main road's concern; from here on it is the camp's.
        log->Clear();
        ASSERT_TRUE(Click(Find("Start")));
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Camp" && ContinueOffered(); }))
            << ActiveScene() << " " << ::testing::PrintToString(Messages(Engine::LogLevel::Error));
    }

    static std::shared_ptr<Game::Meta::CampContext> Camp() { return Game::Meta::CampContext::Instance(); }

    void ContinueIntoPlay() {
        ASSERT_TRUE(Click(Descendant(LoadingScreen()->GameObject(), "Continue")));
        ASSERT_TRUE(RunUntil([] { return IsPlaying() && !LoadingScreen()->IsShow(); }));
    }

    static int TutorialStep() { return CampContextAPI::GetCampTutorial(*Camp())->State()->CurrentStepIndex(); }

    static std::string TextOf(const char* name) {
        const auto object = Find(name);
        const auto text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->GetText() : std::string("<no " + std::string(name) + ">");
    }

    static bool InputOn() {
        const auto handler = std::dynamic_pointer_cast<Game::Core::PlayerInputHandler>(
            GameContextAPI::GetPlayerInputHandler(*Game::Core::Player::GameContext::Instance()));
        return handler && handler->IsEnabled();
    }

    // From the spawn the hero walks left to Lisa until her talk button shows, stops there, and the
    // button is clicked once the tutorial lets it be (the step makes it interactable when he
    // stands). Lisa's dialog is then open.
    void TalkToLisa() {
        const auto talk = Find("TalkButton");
        ASSERT_NE(talk, nullptr);
        EXPECT_FALSE(talk->ActiveInHierarchy());
        auto& input = Engine::Input::InputSystem::Current();
        input.SetPressed("<Keyboard>/a", true);
        ASSERT_TRUE(RunUntil([&talk] { return talk->ActiveInHierarchy(); }, 300));
        input.SetPressed("<Keyboard>/a", false);
        EXPECT_FALSE(talk->GetComponent<Engine::UI::CanvasGroup>()->Interactable()) << "not while he still moves";
        EXPECT_EQ(TutorialStep(), 0);
        ASSERT_TRUE(RunUntil([&talk] { return Click(talk); }));
        const auto dialogs = Game::Meta::DialogManager::Instance();
        ASSERT_NE(dialogs, nullptr);
        ASSERT_TRUE(dialogs->IsDialogOpen());
        EXPECT_EQ(dialogs->DialogLocalizationKey(), "Dialog.Camp.LisaIntro");
        EXPECT_EQ(TextOf("Speaker"), "Lisa");
        EXPECT_EQ(TextOf("Phrase"), "You made it! Welcome to the camp, Roman.");
        // The touch finished the first step; the open dialog keeps the hero's input off.
        EXPECT_EQ(TutorialStep(), 1);
        EXPECT_FALSE(InputOn());
    }

    // Lisa's dialog from the first step, closed by clicks of the panel's button of that name.
    void PlayLisasDialogWith(const char* button, int clicksToClose) {
        WriteCampSave();
        GoToTheCamp();
        ContinueIntoPlay();
        // What the camp's start logs is the stage test's concern; from here on it is the dialog's.
        log->Clear();
        TalkToLisa();
        if (HasFatalFailure()) return;
        const auto dialogs = Game::Meta::DialogManager::Instance();
        std::string lastPhrase;
        int clicks = 0;
        while (dialogs->IsDialogOpen() && clicks < 10) {
            lastPhrase = TextOf("Phrase");
            ASSERT_TRUE(Click(Find(button)));
            ++clicks;
        }
        EXPECT_EQ(clicks, clicksToClose);
        if (clicksToClose > 1) {
            EXPECT_EQ(lastPhrase, "Then let us build it. Go to the infirmary's place and start the building.");
        }
        EXPECT_TRUE(dialogs->IsDialogShowed("Dialog.Camp.LisaIntro"));
        EXPECT_TRUE(InputOn());
        EXPECT_FLOAT_EQ(RomansSavedHitPoints(), 35.0f);
        const auto player = GameContextAPI::GetPlayer(*Game::Core::Player::GameContext::Instance())->Value();
        EXPECT_FLOAT_EQ(Corvel::Objects::LifeAPI::GetHitPoints(*player)->Value(), 35.0f);

        RunUntil([] { return false; }, 5);
        const auto saved = ReadSave();
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(Record(*saved, "CampTutorialSaveData").value("Index", -1), 0);
        EXPECT_EQ(Messages(Engine::LogLevel::Error), std::vector<std::string>{});
        // Saves in the camp warn for the loaders whose services the camp does not hold yet; nothing else.
        std::vector<std::string> warnings;
        for (const auto& warning : Messages(Engine::LogLevel::Warning))
            if (warning != "TService not initialized yet \u2014 skipping save data.") warnings.push_back(warning);
        EXPECT_EQ(warnings, std::vector<std::string>{});
    }

    static float RomansSavedHitPoints() {
        const auto heroes = Corvel::Contexts::HeroesContextAPI::GetHeroesController(*Game::Core::Player::GameContext::Instance());
        std::shared_ptr<Game::Gameplay::HeroData> roman;
        return heroes && heroes->TryGetHeroData(Game::Gameplay::HeroesId::Roman, roman) && roman ? roman->CommonStats->HitPoints->Value()
                                                                                                 : -1.0f;
    }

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
    // His shotgun carries its details here too: the barrel's six pellets a shot.
    const auto gun = Corvel::Objects::WeaponAPI::GetWeapon(*player)->Value();
    ASSERT_NE(gun, nullptr);
    EXPECT_FLOAT_EQ(Corvel::Objects::WeaponAPI::GetShootProjectileCountStat(*gun)->Value(), 6.0f);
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
        for (const auto& message : log->Messages()) EXPECT_EQ(message.find(std::string("'") + handler + "'"), std::string::npos) << message;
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

// The tutorial's first step in the shipped camp: Lisa's talk button starts her dialog, the panel's
// next button plays it phrase by phrase to its end and its skip button closes it at once; either
// way the step's record is saved and the dialog's end leaves Roman wounded for the infirmary.
TEST_F(CampStageTest, LisasTalkButtonStartsHerDialogAndThePanelsNextButtonPlaysItToItsEnd) { PlayLisasDialogWith("NextPhrase", 5); }

TEST_F(CampStageTest, ThePanelsSkipButtonClosesLisasDialogAtOnce) { PlayLisasDialogWith("SkipDialog", 1); }
