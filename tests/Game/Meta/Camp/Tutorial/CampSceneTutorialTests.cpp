#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Physics/LayerSettings.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuildingService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/Tutorial/CampTutorial.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveLoader.h"
#include "Game/Meta/Camp/Tutorial/TutorialSceneFixture.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Tutorials/TutorialTipsController.h"
#include "GameSourceDir.h"
#include "Support/EngineTest.h"
#include "Support/MemoryRepository.h"

namespace {

using namespace Game::Meta;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;

const std::filesystem::path ASSETS = std::filesystem::path(GAME_SOURCE_DIR) / "assets";

// The shipped camp scene loaded from the build list into a gameplay context composed here: the
// player walking in it, the bag and the roster.
class CampSceneTutorialTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::AssetDatabase::SetMain(database);
        Engine::Physics::LayerSettings::Load(*database);
        auto buildList = Engine::BuildList::Load(*database);
        ASSERT_TRUE(buildList);
        buildList->Install(database);

        game = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        Engine::DontDestroyOnLoad(game->GameObject());
        GameContextAPI::AddInventory(*game, bag);
        auto player = std::make_shared<Corvel::Entities::Entity>();
        Corvel::Objects::CoreAPI::AddIsMoving(*player, moving);
        Corvel::Objects::CoreAPI::AddIsRunning(*player, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(true));
        Corvel::Objects::LifeAPI::AddHitPoints(*player, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(100.0f));
        GameContextAPI::AddPlayer(*game, std::make_shared<Corvel::Elements::ReactiveVariable<Corvel::Entities::EntityPtr>>(player));
        GameContextAPI::AddPlayerInputHandler(*game, input);
        heroes = game->GameObject()->AddComponent<Game::Gameplay::HeroesController>();
        heroes->AddHeroData(HospitalTesting::MakeHero(Game::Gameplay::HeroesId::Roman, 100.0f));
        Corvel::Contexts::HeroesContextAPI::AddHeroesController(*game, heroes);

        ASSERT_TRUE(Engine::SceneManager::LoadScene("Camp"));
        Step();
        for (const auto& entry : log->Entries())
            EXPECT_TRUE(entry.level != Engine::LogLevel::Warning && entry.level != Engine::LogLevel::Error) << entry.message;
        camp = CampContext::Instance();
        ASSERT_NE(camp, nullptr);
        tutorial = CampContextAPI::GetCampTutorial(*camp);
        ASSERT_NE(tutorial, nullptr);
    }

    void TearDown() override {
        EngineTest::TearDown();
        Engine::AssetDatabase::SetMain(nullptr);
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

    std::shared_ptr<Engine::AssetDatabase> database =
        std::make_shared<Engine::AssetDatabase>(std::make_shared<Engine::FolderAssetSource>(ASSETS.string()));
    std::shared_ptr<Game::Core::Player::GameContext> game;
    InventoryPtr bag = InventoryTesting::MakeInventory();
    std::shared_ptr<Corvel::Elements::ReactiveVariable<bool>> moving = std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false);
    std::shared_ptr<TutorialTesting::FakeInput> input = std::make_shared<TutorialTesting::FakeInput>();
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<CampContext> camp;
    std::shared_ptr<CampTutorial> tutorial;
};

} // namespace

TEST_F(CampSceneTutorialTest, TheFirstVisitTalksToLisaAndThenWaitsAtTheInfirmaryForItsMaterials) {
    const auto infirmary = Building(CampPlaceType::Infirmary);
    ASSERT_NE(infirmary, nullptr);
    ASSERT_EQ(CampContextAPI::GetCampBuildingService(*camp)->CampBuildings().size(), 5u);

    TestSupport::MemoryRepository noRecord;
    CampTutorialSaveLoader{}.LoadGame(noRecord);
    EXPECT_TRUE(log->Contains("Start step = StartDialog"));
    const auto lisa = Engine::FindObjectOfType<TouchButton_Event>();
    ASSERT_NE(lisa, nullptr);
    lisa->OnEnter();
    EXPECT_FALSE(input->active);
    EXPECT_EQ(ShownTip(), "Tutorial.Camp.TalkToLisa");
    lisa->OnTouch();
    EXPECT_EQ(tutorial->State()->CurrentStepIndex(), 1);
    EXPECT_TRUE(input->active);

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
    TestSupport::MemoryRepository afterBuild;
    afterBuild.SetData(CampTutorialSaveData{1});
    CampTutorialSaveLoader{}.LoadGame(afterBuild);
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
