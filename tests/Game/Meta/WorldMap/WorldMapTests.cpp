#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/Tasks/LoadSceneIndexTask.h"
#include "Plugins/Corvel/Elements/Values/Const.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/Context/QuestsContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/Quests/MoveToMission_LocationQuestConfig.h"
#include "Game/Meta/Quests/QuestTestSupport.h"
#include "GameSourceDir.h"
#include "Game/Meta/WorldMap/WorldMapModule.h"
#include "Game/Meta/WorldMap/WorldMapMovingController.h"
#include "Game/Meta/WorldMap/WorldMapPointObject.h"
#include "Game/Meta/WorldMap/WorldMapPointView.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"

using namespace Game::Meta;
using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Corvel::Contexts::QuestsContextAPI;
using Engine::LogLevel;
using QuestTesting::Global;
using QuestTesting::Location;
using QuestTesting::Sub;

namespace {

const char* MARKER = R"({"name": "Marker", "components": [
    {"$type": "Engine::UI::Button", "$id": "button"},
    {"$type": "Game::Meta::WorldMapPointView", "button": {"$ref": "button"}, "locationTitle": {"$ref": "title"}, "locationLevelText": {"$ref": "level"}}],
  "children": [{"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "title"}]},
               {"name": "Level", "components": [{"$type": "Engine::UI::Text", "$id": "level"}]}]})";

std::shared_ptr<Engine::ObjectTemplate> Template(const char* json) {
    auto result = std::make_shared<Engine::ObjectTemplate>();
    result->SetRoot(Engine::Json::parse(json));
    return result;
}

std::shared_ptr<WorldMapPointConfig> Point(const std::string& id, std::vector<WorldMapPointQuestActions> actions = {}) {
    auto config = std::make_shared<WorldMapPointConfig>();
    config->Id = id;
    config->LocationName = "Location." + id;
    config->LocationDescription = "Location." + id + "_Description";
    config->Level = 3;
    config->QuestActions = std::move(actions);
    return config;
}

std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    for (const auto& child : root->Transform()->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

class WorldMapTest : public QuestTesting::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "Location.gas": {"English": "Gas station"}, "Location.gas_Description": {"English": "Fuel"},
            "UI.Stats_Lvl_Before_Format": {"English": "Lvl {0}"}}})", "test"));
        context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        QuestsContextAPI::AddGlobalQuestManager(*context, quests);
        quests->AddQuest(Global("G", {Sub("S", {a, b, c})})->CreateQuest());
        service = std::make_shared<WorldMapPointConfigService>();
        manager = Engine::GameObject::Create("Points")->AddComponent<WorldMapPointsManager>();
        parts.ConfigService = service;
        parts.PointTemplate = Template(R"({"name": "Point", "components": [{"$type": "Game::Meta::WorldMapPointObject"}]})");
        parts.MarkerTemplate = Template(MARKER);
        parts.PointsContainer = Engine::GameObject::Create("Map")->Transform();
        parts.WorldToScreenViewContainer = Engine::GameObject::Create("Markers")->Transform();
        manager->Wire(parts);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& [point, marker] : manager->Points()) ids.push_back(point->Config()->Id);
        return ids;
    }

    void Complete(const std::string& id) {
        std::shared_ptr<LocationQuest> quest;
        ASSERT_TRUE(quests->TryGetLocationQuest(id, quest));
        quest->Complete();
    }

    std::shared_ptr<QuestTesting::TestLocationQuestConfig> a = Location("a"), b = Location("b"), c = Location("c");
    std::shared_ptr<GlobalQuestManager> quests = std::make_shared<GlobalQuestManager>();
    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<WorldMapPointConfigService> service;
    std::shared_ptr<WorldMapPointsManager> manager;
    WorldMapPointsManager::Parts parts;
};

} // namespace

TEST_F(WorldMapTest, ThePointsShownFollowTheLastQuestStepThatIsCompletedOrCurrent) {
    service->Configs = {Point("first", {{a, true}}),
                        Point("untilB", {{a, true}, {b, false}}),
                        Point("fromC", {{c, true}}),
                        Point("noActions"),
                        Point("laterWins", {{a, false}, {b, true}})};
    quests->StartGlobalQuest("G"); // a is current
    manager->SetPoints();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "untilB"}));

    Complete("a");
    Complete("b"); // c is current now
    manager->SetPoints();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "fromC", "laterWins"}));

    // Debug points come in addition, twice when the quest state shows them too.
    parts.UseDebug = true;
    parts.DebugConfigs = {service->Configs[0], Point("debugOnly")};
    manager->Wire(parts);
    manager->SetPoints();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "fromC", "laterWins", "first", "debugOnly"}));
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Can't find LocationQuest with id: a"));
}

TEST_F(WorldMapTest, ConfigsAreFoundByIdAmongTheOtherConfigsTooAndAMarkerShowsItsPoint) {
    parts.OterConfigs = {Point("gas")};
    manager->Wire(parts);
    std::shared_ptr<WorldMapPointConfig> found;
    EXPECT_TRUE(manager->TryGetConfig("gas", found));
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(manager->TryGetConfig("nowhere", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(manager->GetActivePoint(), nullptr);

    auto config = parts.OterConfigs[0];
    config->Position = {4, 0, 2};
    auto point = manager->SpawnWorldMapPoint(config);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(manager->GetActivePoint(), point);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Spawn world map point Location.gas"));
    auto marker = manager->Points()[0].second;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(Child(marker->GameObject(), "Title")->GetComponent<Engine::UI::Text>()->GetText(), "Gas station");
    EXPECT_EQ(Child(marker->GameObject(), "Level")->GetComponent<Engine::UI::Text>()->GetText(), "Lvl 3");

    std::vector<std::string> selected;
    manager->OnPointSelected.Subscribe([&selected](std::shared_ptr<WorldMapPointConfig> c) { selected.push_back("manager " + c->Id); });
    point->OnPointSelected.Subscribe([&selected] { selected.push_back("point"); });
    marker->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(selected, (std::vector<std::string>{"manager gas", "point"}));

    manager->ClearPoints();
    EXPECT_TRUE(manager->Points().empty());
    EXPECT_FALSE(point->GameObject()->ActiveSelf()); // back in the pool
}

TEST_F(WorldMapTest, PanAndZoomStayWithinTheirBounds) {
    auto rig = Engine::GameObject::Create("Rig");
    auto zoom = Engine::GameObject::Create("Zoom")->Transform();
    zoom->SetParent(rig->Transform(), false);
    zoom->SetLocalPosition({0, 0, -20});
    auto moving = rig->AddComponent<WorldMapMovingController>();
    WorldMapMovingController::Settings settings;
    settings.MoveSpeed = 0.1f;
    settings.MinX = -5;
    settings.MaxX = 5;
    settings.MinZ = -3;
    settings.MaxZ = 3;
    settings.MinZoom = -10;
    settings.MaxZoom = -40;
    moving->Wire(rig->Transform(), zoom, settings);
    auto& input = Engine::Input::InputSystem::Current();

    // One finger drags the map against its motion.
    input.SetTouch(0, {100, 100});
    Step();
    input.SetTouch(0, {120, 90});
    Step();
    EXPECT_NEAR(rig->Transform()->Position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(rig->Transform()->Position().z, 1.0f, 1e-4f);
    input.SetTouch(0, {1000, -1000});
    Step();
    EXPECT_FLOAT_EQ(rig->Transform()->Position().x, -5.0f);
    EXPECT_FLOAT_EQ(rig->Transform()->Position().z, 3.0f);
    input.EndTouch(0);
    Step();

    // Two fingers zoom by the ratio of their first distance to the current one.
    struct Case {
        float distance, z;
    };
    input.SetTouch(0, {0, 0});
    input.SetTouch(1, {100, 0});
    Step();
    for (const Case& c : {Case{200, -10}, Case{80, -25}, Case{10, -40}, Case{100, -20}}) {
        SCOPED_TRACE(c.distance);
        input.SetTouch(1, {c.distance, 0});
        Step();
        EXPECT_NEAR(zoom->LocalPosition().z, c.z, 1e-4f);
    }
    // Back to one finger: zooming ends and the pan starts from where the finger is.
    const auto before = rig->Transform()->Position();
    input.EndTouch(1);
    Step();
    EXPECT_EQ(rig->Transform()->Position(), before);
    input.EndTouch(0);
    Step();
}

namespace {

std::shared_ptr<Modules::BaseUI::SimpleButton> Button(const std::string& name) {
    auto object = Engine::GameObject::Create(name);
    auto engineButton = object->AddComponent<Engine::UI::Button>();
    auto button = object->AddComponent<Modules::BaseUI::SimpleButton>();
    button->SetButton(engineButton);
    return button;
}

std::shared_ptr<Engine::UI::Text> Text(const std::string& name) { return Engine::GameObject::Create(name)->AddComponent<Engine::UI::Text>(); }

std::shared_ptr<Game::Gameplay::HeroData> Hero(const std::string& id, int squadIndex, float hitPoints) {
    auto hero = std::make_shared<Game::Gameplay::HeroData>();
    hero->Id = id;
    hero->InSquad = squadIndex >= 0;
    hero->SquadIndex = squadIndex;
    auto maxHealth = std::make_shared<Game::Meta::HeroUpgrades::HeroStat>(Game::Meta::HeroUpgrades::HeroUpgradeId::MaxHealth, 0,
                                                                          ReactiveStatActionType::Sum);
    maxHealth->Stat()->Append(std::make_shared<Corvel::Elements::Const<float>>(100.0f), ReactiveStatActionType::Sum);
    hero->CommonStats->Stats.push_back(maxHealth);
    hero->CommonStats->HitPoints->SetValue(hitPoints);
    return hero;
}

// The location card, the squad strip and the app's scene loading around the points manager.
class WorldMapTravelTest : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        heroes = Engine::GameObject::Create("Heroes")->AddComponent<Game::Gameplay::HeroesController>();
        heroes->AddHeroData(Hero("Roman_UpgradesList", 0, 80));
        heroes->AddHeroData(Hero("Lisa_UpgradesList", -1, 10));
        heroes->AddHeroData(Hero("Max_UpgradesList", 1, 50));
        HeroesContextAPI::AddHeroesController(*context, heroes);

        card = Engine::GameObject::Create("Card")->AddComponent<WorldMapLocationView>();
        travel = Button("Travel");
        close = Button("Close");
        card->Wire({title = Text("Title"), description = Text("About"), level = Text("Level"), duration = Text("Duration"), travel, close, nullptr});
        squad = Engine::GameObject::Create("Squad")->AddComponent<WorldMapSquadView>();
        std::vector<std::weak_ptr<WorldMapSquadHeroView>> views;
        for (int i = 0; i < 3; ++i) {
            auto view = Engine::GameObject::Create("Hero" + std::to_string(i))->AddComponent<WorldMapSquadHeroView>();
            auto locked = Engine::GameObject::Create("Locked");
            locked->SetActive(false);
            auto slider = Engine::GameObject::Create("Bar");
            auto bar = slider->AddComponent<Modules::BaseUI::ProgressBar>();
            bar->SetSlider(slider->AddComponent<Engine::UI::Slider>());
            view->Wire({bar, nullptr, nullptr, locked, nullptr});
            heroViews.push_back({view, slider->GetComponent<Engine::UI::Slider>(), locked});
            views.push_back(view);
        }
        squadButton = Button("SquadButton");
        squad->Wire(views, squadButton);

        auto appObject = Engine::GameObject::Create("App");
        auto app = appObject->AddComponent<App::AppContext>();
        loader = appObject->AddComponent<App::AppLoader>();
        loader->SetAutoRun(false);
        AppContextAPI::AddAppLoader(*app, loader);
        files->Set("Level.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$type": "App::LoadSceneIndexTask"}]})");
        files->Set("Regular.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$type": "App::LoadSceneIndexTask"}]})");
        loadScene = Engine::JsonSerializer::Read<App::LoadSceneService>(Engine::Json::parse(R"({"$type": "App::LoadSceneService",
            "loadLevelPipeline": {"$asset": "Level.json"}, "loadRegularMissionPipeline": {"$asset": "Regular.json"}})"), "service",
                                                                    assets.get());
        ASSERT_NE(loadScene, nullptr);
        AppContextAPI::AddLoadSceneService(*app, loadScene);
        app->AddSystem(loadScene);
        loader->OnLoadingScreenUsed.Subscribe([this] { ++loads; });

        presenter->Wire(manager, card, squad);
        presenter->OnStartGame();
        squadPresenter->SetSquadView(squad);
        squadPresenter->OnStartGame();
        Step();
    }

    struct HeroParts {
        std::shared_ptr<WorldMapSquadHeroView> view;
        std::shared_ptr<Engine::UI::Slider> bar;
        std::shared_ptr<Engine::GameObject> locked;
    };

    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<WorldMapLocationView> card;
    std::shared_ptr<Engine::UI::Text> title, description, level, duration;
    std::shared_ptr<Modules::BaseUI::SimpleButton> travel, close, squadButton;
    std::shared_ptr<WorldMapSquadView> squad;
    std::vector<HeroParts> heroViews;
    std::shared_ptr<App::AppLoader> loader;
    std::shared_ptr<App::LoadSceneService> loadScene;
    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    std::shared_ptr<Engine::AssetDatabase> assets = std::make_shared<Engine::AssetDatabase>(files);
    std::shared_ptr<WorldMapLocationViewPresenter> presenter = std::make_shared<WorldMapLocationViewPresenter>();
    std::shared_ptr<WorldMapSquadViewPresenter> squadPresenter = std::make_shared<WorldMapSquadViewPresenter>();
    int loads = 0;
};

// A point of a mission scene, read as the data gives it.
std::shared_ptr<WorldMapPointConfig> ScenePoint(const std::string& id, const std::string& scene, bool regular) {
    auto config = Engine::JsonSerializer::Read<WorldMapPointConfig>(Engine::Json{
        {"$type", "Game::Meta::WorldMapPointConfig"}, {"Id", id}, {"LocationName", "Location." + id},
        {"LocationDescription", "Location." + id + "_Description"}, {"Level", 3}, {"Scene", {{"m_SceneName", scene}}},
        {"IsRegularMission", regular}}, "point");
    EXPECT_NE(config, nullptr);
    return config;
}

std::string SceneNameOf(const std::shared_ptr<App::LoadingPipeline>& pipeline) {
    auto task = std::dynamic_pointer_cast<App::LoadSceneIndexTask>(pipeline->LoadingTasks()->at(0));
    return task ? task->SceneName : std::string();
}

} // namespace

TEST_F(WorldMapTravelTest, TravelWithoutASelectedPointDoesNothing) {
    EXPECT_FALSE(card->IsShow());
    travel->Click();
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(log->Contains(LogLevel::Info, "SaveGame"));
}

TEST_F(WorldMapTravelTest, ASelectedPointShowsItsCardAndTravelFixesTheSquadRaisesTheMoveSavesAndLoads) {
    auto config = ScenePoint("gas", "GasStation", false);
    config->LockedHeroes = {"Max_UpgradesList", "Lisa_UpgradesList"};
    manager->SelectPoint(config);

    EXPECT_TRUE(card->IsShow());
    EXPECT_EQ(title->GetText(), "Gas station");
    EXPECT_EQ(description->GetText(), "Fuel");
    EXPECT_EQ(level->GetText(), "3");
    // The strip shows the fixed heroes as locked; its button is off meanwhile.
    EXPECT_TRUE(squad->IsShowLockedHero()->Value());
    EXPECT_TRUE(heroViews[0].locked->ActiveSelf());
    EXPECT_FLOAT_EQ(heroViews[0].bar->Value(), 0.5f);
    EXPECT_FALSE(squadButton->GetComponent<Engine::UI::Button>()->Interactable());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Show locked heroes 2"));

    std::vector<std::string> atMove;
    presenter->OnMissionMoved.Subscribe([&](std::string id) {
        atMove = heroes->GetDataSquadHeroes();
        atMove.push_back(id);
        atMove.push_back(log->Contains(LogLevel::Info, "SaveGame") ? "saved" : "not saved");
    });
    travel->Click();

    EXPECT_EQ(atMove, (std::vector<std::string>{"Max_UpgradesList", "Lisa_UpgradesList", "gas", "not saved"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "SaveGame"));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(SceneNameOf(assets->Load<App::LoadingPipeline>("Level.json")), "GasStation");

    // A regular mission goes through its own pipeline; without fixed heroes the squad stays.
    auto regular = ScenePoint("yard", "Yard", true);
    manager->SelectPoint(regular);
    EXPECT_FALSE(squad->IsShowLockedHero()->Value());
    EXPECT_FALSE(heroViews[0].locked->ActiveSelf());
    EXPECT_TRUE(squadButton->GetComponent<Engine::UI::Button>()->Interactable());
    travel->Click();
    EXPECT_EQ(heroes->GetDataSquadHeroes(), (std::vector<std::string>{"Max_UpgradesList", "Lisa_UpgradesList"}));
    EXPECT_EQ(SceneNameOf(assets->Load<App::LoadingPipeline>("Regular.json")), "Yard");
    EXPECT_EQ(loads, 2);
}

TEST_F(WorldMapTravelTest, TheSquadStripShowsHealthAndTheDisabledLookAtATenthOrLess) {
    squad->ShowCurrentSquad();
    EXPECT_FLOAT_EQ(heroViews[0].bar->Value(), 0.8f);
    EXPECT_FLOAT_EQ(heroViews[1].bar->Value(), 0.5f);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "squad heroes count = 2"));

    squad->ShowLockedHeroes({"Lisa_UpgradesList"});
    EXPECT_FLOAT_EQ(heroViews[0].bar->Value(), 0.1f);

    close->Click(); // the card's close shows the current squad again
    EXPECT_FALSE(squad->IsShowLockedHero()->Value());
}

TEST_F(WorldMapTest, TheMapPointsDataLoadsWithItsQuestStepsScenesAndTextsInEveryLanguage) {
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    auto loaded = assets.Load<WorldMapPointConfigService>("Configs/WorldMap/WorldMapPointConfigService.json");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->Configs.size(), 2u);
    const auto& story = *loaded->Configs[0];
    const auto& regular = *loaded->Configs[1];
    EXPECT_EQ(story.Scene.SceneName(), "Evacuation");
    EXPECT_FALSE(story.IsRegularMission);
    EXPECT_TRUE(regular.IsRegularMission);
    ASSERT_EQ(story.QuestActions.size(), 2u);
    // One quest step opens the story level and the next one closes it and opens the yard: both share the asset.
    EXPECT_EQ(story.QuestActions[1].QuestConfig, regular.QuestActions[0].QuestConfig);
    EXPECT_EQ(std::dynamic_pointer_cast<MoveToMission_LocationQuestConfig>(story.QuestActions[0].QuestConfig)->MissionKey, story.Id);

    const auto table = Engine::Json::parse(std::ifstream(std::string(GAME_SOURCE_DIR) + "/assets/Localization/Localization.json"));
    for (const auto* config : {&story, &regular})
        for (const auto& key : {config->LocationName, config->LocationDescription, config->DurationText}) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(table["Texts"].contains(key));
            for (const auto& language : table["Languages"]) EXPECT_FALSE(table["Texts"][key].value(language.get<std::string>(), "").empty());
        }
}
