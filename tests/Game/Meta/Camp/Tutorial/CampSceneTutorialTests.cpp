#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Input/InputSystem.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialog.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/MainRoad/GameStartFixture.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeController.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveLoader.h"
#include "Game/Meta/DialogSystem/DialogManager.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroCardView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroesView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Tutorials/TutorialTipsController.h"
#include "Support/MemoryRepository.h"

namespace {

using namespace Game::Meta;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;

// The shipped camp as a saved game goes back to it: the menu's start, the camp pipeline and the
// continue button, with the scene's own player, bag and roster.
class CampSceneTutorialTest : public MainRoadTesting::GameStartFixture {
protected:
    void GoToTheCamp(std::optional<int> tutorialIndex) {
        std::vector<std::pair<std::string, Engine::Json>> records{{"GameInfoSaveData", {{"IsGameStarted", true}, {"SceneIndex", 2}}}};
        if (tutorialIndex) records.emplace_back("CampTutorialSaveData", Engine::Json{{"Index", *tutorialIndex}});
        WriteSave(records);
        StartGame();
        ASSERT_TRUE(RunUntil([] { const auto start = Find("Start"); return start && start->ActiveInHierarchy(); }));
        log->Clear();
        ASSERT_TRUE(Click(Find("Start")));
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Camp" && ContinueOffered(); })) << ::testing::PrintToString(Messages(Engine::LogLevel::Error));
        ASSERT_TRUE(Click(Descendant(LoadingScreen()->GameObject(), "Continue")));
        ASSERT_TRUE(RunUntil([] { return IsPlaying(); }));
        EXPECT_EQ(Messages(Engine::LogLevel::Error), std::vector<std::string>{});
        camp = CampContext::Instance();
        ASSERT_NE(camp, nullptr);
        tutorial = CampContextAPI::GetCampTutorial(*camp);
        ASSERT_NE(tutorial, nullptr);
        game = Game::Core::Player::GameContext::Instance();
        bag = GameContextAPI::GetInventory(*game);
        input = std::dynamic_pointer_cast<Game::Core::PlayerInputHandler>(GameContextAPI::GetPlayerInputHandler(*game));
        ASSERT_NE(input, nullptr);
    }

    std::shared_ptr<CampBuilding> Building(CampPlaceType place) const {
        for (const auto& building : CampContextAPI::GetCampBuildingService(*camp)->CampBuildings())
            if (building && building->PlaceType() == place) return building;
        return nullptr;
    }

    std::string ShownTip() const {
        const auto tips = TutorialTipsController::Instance();
        const auto window = tips ? tips->ActiveTipUIView() : nullptr;
        return window && window->IsShow() ? tips->CurrentTipId() : "";
    }

    // The experience items in the camp storage.
    int Books() const {
        const auto storage = CampContextAPI::GetStorage(*camp);
        int books = 0;
        for (const auto& item : storage->Items())
            if (item->Id() == "Exp_Small") books += storage->GetItemCount(item);
        return books;
    }

    std::shared_ptr<Game::Core::Player::GameContext> game;
    InventoryPtr bag;
    std::shared_ptr<Game::Core::PlayerInputHandler> input;
    std::shared_ptr<CampContext> camp;
    std::shared_ptr<CampTutorial> tutorial;
};

} // namespace

TEST_F(CampSceneTutorialTest, TheFirstVisitTalksToLisaAndThenWaitsAtTheInfirmaryForItsMaterials) {
    GoToTheCamp(std::nullopt);
    EXPECT_TRUE(log->Contains("Start step = StartDialog"));
    const auto infirmary = Building(CampPlaceType::Infirmary);
    ASSERT_NE(infirmary, nullptr);
    ASSERT_EQ(CampContextAPI::GetCampBuildingService(*camp)->CampBuildings().size(), 5u);

    const auto lisa = Engine::FindObjectOfType<TouchButton_Event>();
    ASSERT_NE(lisa, nullptr);
    lisa->OnEnter();
    EXPECT_FALSE(input->IsEnabled());
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.TalkToLisa");
    lisa->OnTouch();
    EXPECT_EQ(tutorial->State()->CurrentStepIndex(), 1);
    // The touch opened Lisa's dialog, which holds the input until it is closed.
    const auto dialogs = DialogManager::Instance();
    EXPECT_EQ(dialogs->DialogLocalizationKey(), "Dialog.Camp.LisaIntro");
    EXPECT_FALSE(input->IsEnabled());
    ASSERT_TRUE(Click(Find("SkipDialog")));
    EXPECT_FALSE(dialogs->IsDialogOpen());
    EXPECT_TRUE(input->IsEnabled());

    // The build step: the infirmary stays shut until the bag holds its wood.
    EXPECT_TRUE(log->Contains("Start step = InfirmaryBuild"));
    EXPECT_TRUE(infirmary->IsLocked());
    const auto wood = database->Load<InventoryItemConfig>("Configs/Camp/Materials/Wood.json");
    ASSERT_NE(wood, nullptr);
    bag->AddItems(*wood, 9);
    EXPECT_TRUE(infirmary->IsLocked());
    bag->AddItems(*wood, 1);
    EXPECT_FALSE(infirmary->IsLocked());
}

// The build step's talk: the first upgrade start of the infirmary, with the hero at it, opens
// Lisa's after-build dialog, which the panel's next button plays to its end.
TEST_F(CampSceneTutorialTest, TheInfirmarysFirstUpgradeStartOpensLisasAfterBuildDialog) {
    GoToTheCamp(0);
    EXPECT_TRUE(log->Contains("Start step = InfirmaryBuild"));
    const auto infirmary = Building(CampPlaceType::Infirmary);
    ASSERT_NE(infirmary, nullptr);
    const auto hero = Corvel::Objects::CoreAPI::GetTransform(*GameContextAPI::GetPlayer(*game)->Value());
    auto& keys = Engine::Input::InputSystem::Current();
    keys.SetPressed("<Keyboard>/d", true);
    ASSERT_TRUE(RunUntil([&hero] { return hero->Position().x >= 7.5f; }, 600)) << hero->Position().x;
    keys.SetPressed("<Keyboard>/d", false);
    RunUntil([] { return false; }, 30);

    const auto dialogs = DialogManager::Instance();
    EXPECT_FALSE(dialogs->IsDialogOpen());
    // The build's materials, in the storage the upgrade takes them from.
    for (const auto& [material, count] : {std::pair{"Wood", 10}, std::pair{"Cloth", 5}}) {
        const auto config = database->Load<InventoryItemConfig>(std::string("Configs/Camp/Materials/") + material + ".json");
        ASSERT_NE(config, nullptr);
        CampContextAPI::GetStorage(*camp)->AddItems(*config, count);
    }
    ASSERT_TRUE(CampContextAPI::GetBuildingUpgradeController(*camp)->StartUpgrade(*infirmary));
    ASSERT_TRUE(RunUntil([&dialogs] { return dialogs->IsDialogOpen(); }, 10)) << hero->Position().x;
    EXPECT_EQ(dialogs->DialogLocalizationKey(), "Dialog.Camp.LisaAfterBuild");
    for (int clicks = 0; dialogs->IsDialogOpen() && clicks < 10; ++clicks) ASSERT_TRUE(Click(Find("NextPhrase")));
    EXPECT_TRUE(dialogs->IsDialogShowed("Dialog.Camp.LisaAfterBuild"));
    EXPECT_EQ(Messages(Engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(CampSceneTutorialTest, ASavedRecordResumesAfterItsStepAndTheLastStepLeavesTheTutorialDone) {
    GoToTheCamp(1);
    EXPECT_TRUE(log->Contains("Start step = InfirmaryBuildFinish"));
    EXPECT_FALSE(log->Contains("Start step = StartDialog"));

    // The go-to-mission step's record resumes at the heroes' step the scene places after it; that
    // step's record leaves the tutorial done.
    for (const int index : {4, 5}) {
        SCOPED_TRACE(index);
        tutorial->Install();
        TestSupport::MemoryRepository saved;
        saved.SetData(CampTutorialSaveData{index});
        log->Clear();
        CampTutorialSaveLoader{}.LoadGame(saved);
        EXPECT_EQ(tutorial->State()->IsCompleted(), index == 5);
        EXPECT_EQ(log->Contains("Start step = 5"), index == 4);
    }
}

// The sixth step, back from the first mission: from the camp menu through the heroes screen, the
// detail and level-up windows to Roman's first level-up.
TEST_F(CampSceneTutorialTest, TheHeroesStepLeadsFromTheCampMenuToTheFirstLevelUp) {
    GoToTheCamp(4);
    EXPECT_TRUE(log->Contains("Start step = 5"));
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.ClickHeroUpgrade");
    ASSERT_TRUE(Click(Find("HeroesTab")));
    const auto heroes = Engine::FindObjectOfType<Game::Meta::HeroUpgrades::HeroesView>();
    ASSERT_NE(heroes, nullptr);
    EXPECT_TRUE(heroes->IsShow());
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.AllHeroes");
    TutorialTipsController::Instance()->OnClickToContinueClicked();
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.HeroDetails");

    const auto roman = heroes->GetHeroCard(Game::Gameplay::HeroesId::Roman);
    ASSERT_NE(roman, nullptr);
    roman->OnPointerClick();
    ASSERT_TRUE(Click(Find("DetailButton")));
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.OpenHeroUpgrade");
    ASSERT_TRUE(Click(Find("OpenLevelUp")));
    // The experience tip and the books come after the window's show effect.
    RunUntil([this] { return !ShownTip().empty(); }, 100);
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.AddExperience");
    EXPECT_EQ(Books(), 4);

    // Three books fill 0.6 of the level; the fourth reaches 0.8 and the step goes on.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click(Find("More")));
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.AddExperience");
    ASSERT_TRUE(Click(Find("More")));
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.UpgradeHero");
    const auto hero = Corvel::Contexts::HeroesContextAPI::GetHeroesController(*game)->GetHeroData(Game::Gameplay::HeroesId::Roman);
    const int exp = hero->CommonStats->Exp->Value();
    ASSERT_TRUE(Click(Find("LevelUpButton")));
    // The four books are read: 160 of the 200 the next level costs.
    EXPECT_EQ(hero->CommonStats->Exp->Value(), exp + 160);
    EXPECT_EQ(Books(), 0);
    EXPECT_EQ(ShownTip(), "");
    RunUntil([] { return false; }, 5);
    EXPECT_EQ(Record(*ReadSave(), "CampTutorialSaveData").value("Index", -1), 5);
    EXPECT_FALSE(tutorial->State()->IsCompleted());
    EXPECT_EQ(Messages(Engine::LogLevel::Error), std::vector<std::string>{});
    // The level-up opened Lisa's dialog; its end ends the tutorial.
    const auto dialogs = DialogManager::Instance();
    EXPECT_EQ(dialogs->DialogLocalizationKey(), "Dialog.Camp.LisaHeroUpgraded");
    for (int clicks = 0; dialogs->IsDialogOpen() && clicks < 10; ++clicks) ASSERT_TRUE(Click(Find("NextPhrase")));
    EXPECT_FALSE(dialogs->IsDialogOpen());
    EXPECT_TRUE(tutorial->State()->IsCompleted());
}

// Past the tutorial a level-up plays no dialog: the hero talk is readied only by its step's tip.
TEST_F(CampSceneTutorialTest, AfterTheTutorialALevelUpStartsNoDialog) {
    GoToTheCamp(5);
    EXPECT_TRUE(tutorial->State()->IsCompleted());
    const auto dialogs = DialogManager::Instance();
    ASSERT_NE(dialogs, nullptr);
    const auto talk = Find("HeroUpgradedDialog");
    ASSERT_NE(talk, nullptr);
    EXPECT_FALSE(talk->GetComponent<StartDialog>()->CanActivate());
    talk->GetComponent<StartDialog>()->ActivateDialog(); // what the level-up button's click calls
    EXPECT_FALSE(dialogs->IsDialogOpen());
    EXPECT_FALSE(dialogs->IsDialogShowed("Dialog.Camp.LisaHeroUpgraded"));
}

// The buildings stand behind the street the hero walks along; each one's zone is entered by walking
// past it (a zone centred on the building itself, 2 m back, was out of the hero's reach).
TEST_F(CampSceneTutorialTest, WalkingAlongTheCampEntersEveryBuildingsZone) {
    GoToTheCamp(4); // the tutorial done: nothing stops the walk
    const auto hero = Corvel::Objects::CoreAPI::GetTransform(*GameContextAPI::GetPlayer(*game)->Value());
    const std::vector<CampPlaceType> places = {CampPlaceType::Storage, CampPlaceType::Infirmary, CampPlaceType::Workshop,
                                               CampPlaceType::Armory, CampPlaceType::Car};
    std::vector<std::shared_ptr<CampBuilding>> buildings;
    for (CampPlaceType place : places) {
        buildings.push_back(Building(place));
        ASSERT_NE(buildings.back(), nullptr);
    }
    std::vector<bool> visited(buildings.size(), false);
    auto& keys = Engine::Input::InputSystem::Current();
    keys.SetPressed("<Keyboard>/d", true);
    const bool walked = RunUntil(
        [&] {
            for (std::size_t i = 0; i < buildings.size(); ++i) visited[i] = visited[i] || buildings[i]->IsVisiting();
            return hero->Position().x >= 34.0f;
        },
        1500);
    keys.SetPressed("<Keyboard>/d", false);
    ASSERT_TRUE(walked) << hero->Position().x;
    for (std::size_t i = 0; i < buildings.size(); ++i) EXPECT_TRUE(visited[i]) << "building " << i;
}
