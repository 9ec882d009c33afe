#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Scene/FindObjects.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/MainRoad/GameStartFixture.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveLoader.h"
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
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Camp" && ContinueOffered(); }));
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

TEST_F(CampSceneTutorialTest, ASavedRecordResumesAfterItsStepAndTheLastStepLeavesTheTutorialDone) {
    GoToTheCamp(1);
    EXPECT_TRUE(log->Contains("Start step = InfirmaryBuildFinish"));
    EXPECT_FALSE(log->Contains("Start step = StartDialog"));

    tutorial->Install();
    TestSupport::MemoryRepository done;
    done.SetData(CampTutorialSaveData{4});
    log->Clear();
    CampTutorialSaveLoader{}.LoadGame(done);
    EXPECT_TRUE(tutorial->State()->IsCompleted());
    for (const auto& message : log->Messages()) EXPECT_NE(message.rfind("Start step = ", 0), 0u) << message;
}
