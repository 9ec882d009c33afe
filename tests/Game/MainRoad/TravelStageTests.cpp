#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Text.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationGenerator.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationSetter.h"
#include "Game/MainRoad/GameStartFixture.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Game/Meta/PostCombat/PostCombatSystem.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/WorldMap/WorldMapPointConfig.h"
#include "Game/Meta/WorldMap/WorldMapPointObject.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Game/_Dev/Shop/Scripts/ShopManager.h"

namespace {

using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;

// From a game saved in the camp after the first level: the world map, travel to the yard, the
// mission played to its exit, the result screen and the way back to the camp.
class TravelStageTest : public MainRoadTesting::GameStartFixture {
protected:
    // The records the first level's exit leaves: its sub-quest done, the camp's started, Roman
    // carrying a little wood, the camp tutorial behind him.
    void WriteCampSaveAfterTheFirstLevel() {
        const Engine::Json evacuation{{"Id", "Prologue_Evacuation"}, {"QuestState", 2}, {"Index", -1}, {"IsCampQuest", false}};
        // The move to the yard waits: the level has no map to start it on.
        const Engine::Json camp{{"Id", "Prologue_Camp"},
                                {"QuestState", 1},
                                {"Index", 0},
                                {"IsCampQuest", true},
                                {"QuestsData", {{{"Id", "Prologue_MoveToYard"}, {"QuestState", 0}}}}};
        WriteSave({
            {"GameInfoSaveData", {{"IsGameStarted", true}, {"SceneIndex", 2}}},
            {"GlobalQuestsData",
             {{"QuestsData", {{{"Id", "0_Prologue_GlobalQuest"}, {"QuestState", 1}, {"Index", 1}, {"SubQuestsData", {evacuation, camp}}}}}}},
            {"HeroesSaveData",
             {{"DataList",
               {{{"HeroID", Game::Gameplay::HeroesId::Roman}, {"InSquad", true}, {"SquadIndex", 0}, {"Level", 1}, {"Rank", 1}, {"HitPoints", 100.0}}}}}},
            {"PlayerInventoryData", {{"InventorySize", 4}, {"Inventory", {{{"ItemId", "Wood"}, {"ItemRarity", 0}, {"Count", 3}}}}}},
            {"CampTutorialSaveData", {{"Index", 5}}},
        });
    }

    static bool Shown(const std::shared_ptr<Engine::GameObject>& object) { return object && object->ActiveInHierarchy(); }

    static std::string TextOf(const std::shared_ptr<Engine::GameObject>& object) {
        const auto text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->GetText() : std::string("<no text>");
    }

    static std::shared_ptr<Game::Meta::GlobalQuestManager> Quests() {
        const auto context = Game::Core::Player::GameContext::Instance();
        return context ? Corvel::Contexts::QuestsContextAPI::GetGlobalQuestManager(*context) : nullptr;
    }

    static int Count(const Game::Meta::Inventory& inventory, const std::string& id) {
        int count = 0;
        for (const auto& item : inventory.Items())
            if (item->Id() == id) count += inventory.GetItemCount(item);
        return count;
    }

    static int Units(const Game::Meta::Inventory& inventory) {
        int count = 0;
        for (const auto& item : inventory.Items()) count += inventory.GetItemCount(item);
        return count;
    }

    void PressContinue() {
        ASSERT_TRUE(Click(Descendant(LoadingScreen()->GameObject(), "Continue")));
        ASSERT_TRUE(RunUntil([] { return IsPlaying() && !LoadingScreen()->IsShow(); }));
    }
};

} // namespace

TEST_F(TravelStageTest, TheCampsMapSendsTheSquadToTheYardWhoseExitShowsTheResultAndGoesBackToTheCampWithTheLoot) {
    auto& input = Engine::Input::InputSystem::Current();
    WriteCampSaveAfterTheFirstLevel();
    StartGame();
    ASSERT_TRUE(RunUntil([] { const auto start = Find("Start"); return start && start->ActiveInHierarchy(); }));
    log->Clear();
    ASSERT_TRUE(Click(Find("Start")));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Camp" && ContinueOffered(); }))
        << ActiveScene() << " " << ::testing::PrintToString(Errors());
    PressContinue();
    // The camp's sub-quest waits for the move to the yard.
    std::shared_ptr<Game::Meta::LocationQuest> moveToYard;
    ASSERT_TRUE(Quests()->TryGetLocationQuest("Prologue_MoveToYard", moveToYard));
    EXPECT_EQ(moveToYard->State(), Game::Meta::QuestState::Started);
    // The wood carried home from the first level went into the storage on arrival.
    const int storedWood = Count(*CampContextAPI::GetStorage(*Game::Meta::CampContext::Instance()), "Wood");
    EXPECT_GE(storedWood, 3);
    Reached("saved camp game, playing in the camp");

    // The map shows the one point the quest line has opened: the yard, not the first level.
    ASSERT_TRUE(Click(Find("WorldMapButton")));
    EXPECT_TRUE(Shown(Find("WorldMapScreen")));
    const auto point = Game::Meta::WorldMapPointsManager::Instance()->GetActivePoint();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Config()->Id, "Yard");
    const auto markers = Find("MapMarkers");
    ASSERT_EQ(markers->Transform()->ChildCount(), 1);
    const auto marker = markers->Transform()->GetChild(0)->GameObject();
    EXPECT_EQ(TextOf(Descendant(marker, "Title")), "Warehouse yard");
    Reached("world map with the yard's point");

    ASSERT_TRUE(Click(marker));
    const auto card = Find("LocationCard");
    ASSERT_TRUE(Shown(card));
    EXPECT_EQ(TextOf(Descendant(card, "Title")), "Warehouse yard");
    Reached("the yard's location card");

    // Travel completes the camp's task, saves and loads the generated mission behind the screen.
    ASSERT_TRUE(Click(Descendant(card, "Travel")));
    EXPECT_TRUE(moveToYard->IsCompleted());
    const auto loader = AppContextAPI::GetAppLoader(*App::AppContext::Instance());
    EXPECT_EQ(loader->Tasks(), database->Load<App::LoadingPipeline>("Configs/Loading/LoadRegularMissionPipeline.json")->LoadingTasks());
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "RegularMission_Yard" && ContinueOffered(); }))
        << ActiveScene() << " " << ::testing::PrintToString(Errors());
    const auto generator = Game::Gameplay::RegularMissionLocationGenerator::Instance();
    ASSERT_NE(generator, nullptr);
    EXPECT_FALSE(generator->GenerationInProgress());
    std::vector<std::string> chain;
    for (const auto& module : generator->GeneratedLocation()->GeneratedModules) chain.push_back(module->SceneField.SceneName());
    EXPECT_EQ(chain, (std::vector<std::string>{"Yard_Start", "Yard_Merge", "Yard_Mission", "Yard_Merge", "Yard_End"}));
    const auto saved = ReadSave();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Record(*saved, "GlobalQuestsData")["QuestsData"][0].value("QuestState", -1), 2) << "the prologue is done";
    Reached("travel: the yard's five modules loaded behind the loading screen");

    PressContinue();
    const auto context = Game::Core::Player::GameContext::Instance();
    const auto bag = Bag();
    const auto postCombat = GameContextAPI::GetPostCombatSystem(*context);
    ASSERT_NE(postCombat, nullptr);
    EXPECT_TRUE(postCombat->IsObserving()) << "the mission starts by itself";
    ASSERT_NE(ActiveHero(), nullptr);
    Reached("playing the yard");

    // Walking right, each crate opens as the hero comes to it; what it holds goes into the bag.
    const auto lootPanel = Find("Loot")->GetComponent<Game::Meta::InventoryView>();
    const auto bagPanel = Find("Bag");
    const auto result = Find("PostCombatView");
    int cratesOpened = 0;
    int openFor = 0;
    bool lifted = false;
    input.SetPressed("<Keyboard>/d", true);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The player looks at an opened crate for a moment, takes everything and, when the
            // bag is full, closes it; the finger that tapped goes back to the stick.
            if (lootPanel->IsShow()) {
                if (++openFor == 1) ++cratesOpened;
                if (openFor == 25) Click(Descendant(lootPanel->GameObject(), "TakeAll"));
                if (openFor == 50) Click(Descendant(bagPanel, "Close"));
            } else if (openFor > 0) {
                openFor = 0;
                lifted = true;
                input.SetPressed("<Keyboard>/d", false);
            } else if (lifted) {
                lifted = false;
                input.SetPressed("<Keyboard>/d", true);
            }
            return Shown(result);
        },
        3000))
        << "hero at x = " << HeroX() << ", crates " << cratesOpened << ", loot " << lootPanel->IsShow() << ", bag "
        << bagPanel->GetComponent<Game::Meta::InventoryView>()->IsShow() << " " << Units(*bag) << ", "
        << ::testing::PrintToString(Errors());
    input.SetPressed("<Keyboard>/d", false);
    EXPECT_EQ(cratesOpened, 4) << "one in the start, two in the mission, one in the end module";
    EXPECT_GT(Count(*bag, "Gems") + Count(*bag, "Metal"), 0) << "the crates held the location's loot";
    Reached("the yard's exit, " + std::to_string(cratesOpened) + " crates searched");

    // The result screen: time stands still, the location, the hero's health and the bag's items.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(postCombat->IsObserving());
    EXPECT_EQ(TextOf(Descendant(result, "Name")), "Warehouse yard");
    EXPECT_EQ(Descendant(result, "Heroes")->Transform()->ChildCount(), 1);
    EXPECT_EQ(Descendant(result, "Items")->Transform()->ChildCount(), static_cast<int>(bag->Items().size()));
    EXPECT_GT(Units(*postCombat->PostCombatInventory()), 0) << "the mission's gains were recorded";
    const int carriedWood = Count(*bag, "Wood");
    const int carriedMetal = Count(*bag, "Metal");
    const int carriedGems = Count(*bag, "Gems");
    const int gems = Game::Shop::ShopManager::HardCurrency().Value();
    Reached("post-combat screen with " + std::to_string(Units(*bag)) + " items carried");

    // Its camp button goes back; the camp takes the carried materials into its storage and the
    // gems into the wallet.
    ASSERT_TRUE(Click(Descendant(result, "CampButton")));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Camp" && ContinueOffered(); }))
        << ActiveScene() << " " << ::testing::PrintToString(Errors());
    PressContinue();
    const auto storage = CampContextAPI::GetStorage(*Game::Meta::CampContext::Instance());
    EXPECT_EQ(Count(*storage, "Wood"), storedWood + carriedWood) << Contents(*storage);
    EXPECT_EQ(Count(*storage, "Metal"), carriedMetal) << Contents(*storage);
    EXPECT_EQ(Game::Shop::ShopManager::HardCurrency().Value(), gems + carriedGems);
    EXPECT_EQ(Count(*Bag(), "Wood"), 0);
    Reached("back in the camp, the loot in its storage");

    EXPECT_EQ(Errors(), std::vector<std::string>{});
}
