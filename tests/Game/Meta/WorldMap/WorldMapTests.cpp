/*
 * Checks the world map from the choice of visible points up to the loading of a mission's scene.
 * The quest state decides which points WorldMapPointsManager spawns; a click on a point's marker
 * passes through the manager to the location card, whose travel button fixes the squad, raises the
 * move, saves and loads. WorldMapTest wires quests and points, and WorldMapTravelTest adds heroes,
 * views and scene loading to it. MissionToMapTest keeps its app object across scene loads and
 * plays the road from a finished mission through the camp to the next one.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/BuildList.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Life/HitPointsInstaller.h"
#include "Game/Gameplay/Player/Squad/PlayerSpawner.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/RegularMissions/FinishMission.h"
#include "Game/Gameplay/RegularMissions/MissionController.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"
#include "Game/Meta/Inventory/UseCases/InventoryUseCases.h"
#include "Game/Meta/PostCombat/PostCombatHeroesView.h"
#include "Game/Meta/PostCombat/PostCombatScreen.h"
#include "Game/Meta/PostCombat/PostCombatSystem.h"
#include "Game/Meta/PostCombat/PostCombatView.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Game/Meta/WorldMap/WorldMapView.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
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
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/CampBuildings/Common/UI/CarBuildingWindowPresenter.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/Quests/GlobalQuestConfig.h"
#include "Game/Meta/Quests/GlobalQuestConfigService.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"
#include "Game/Meta/Quests/MoveToMission_LocationQuestConfig.h"
#include "Game/Meta/Quests/SubQuestConfig.h"
#include "Game/Meta/Quests/QuestTestSupport.h"
#include "GameSourceDir.h"
#include "Game/Meta/WorldMap/JustTouchButton.h"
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

// The view refers to texts that are declared further down, among the children, so references have
// to resolve over the whole object and not just backwards. The child names matter too, because the
// tests look up "Title" and "Level" to read what a marker shows.
const char* MARKER = R"({"name": "Marker", "components": [
    {"$type": "Engine::UI::Button", "$id": "button"},
    {"$type": "Game::Meta::WorldMapPointView", "button": {"$ref": "button"}, "locationTitle": {"$ref": "title"}, "locationLevelText": {"$ref": "level"}}],
  "children": [{"name": "Title", "components": [{"$type": "Engine::UI::Text", "$id": "title"}]},
               {"name": "Level", "components": [{"$type": "Engine::UI::Text", "$id": "level"}]}]})";

// Only parses the text and sets it as the root. Objects appear when the template is instantiated,
// which is why one template can serve all the points of a manager.
std::shared_ptr<Engine::ObjectTemplate> Template(const char* json) {
    auto result = std::make_shared<Engine::ObjectTemplate>();
    result->SetRoot(Engine::Json::parse(json));
    return result;
}

// Derives the text keys from the id: "gas" gives "Location.gas" and "Location.gas_Description",
// the keys that the test texts define. The level is fixed at 3, which the marker shows as "Lvl 3"
// and the card as "3". Without actions, no quest step can bring the point onto the map.
std::shared_ptr<WorldMapPointConfig> Point(const std::string& id, std::vector<WorldMapPointQuestActions> actions = {}) {
    auto config = std::make_shared<WorldMapPointConfig>();
    config->Id = id;
    config->LocationName = "Location." + id;
    config->LocationDescription = "Location." + id + "_Description";
    config->Level = 3;
    config->QuestActions = std::move(actions);
    return config;
}

// Looks at direct children alone and returns the first match, or null when there is none. The
// callers use the result unchecked, so a renamed child in the marker template would crash a test
// instead of failing it.
std::shared_ptr<Engine::GameObject> Child(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    for (const auto& child : root->Transform()->Children())
        if (child->Name() == name) return child;
    return nullptr;
}

class WorldMapTest : public QuestTesting::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        // A failed assertion here ends this function and GoogleTest then skips the test body. A
        // derived SetUp that called this one would still run on, with the context and the manager
        // left null.
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "Location.gas": {"English": "Gas station"}, "Location.gas_Description": {"English": "Fuel"},
            "UI.Stats_Lvl_Before_Format": {"English": "Lvl {0}"}}})", "test"));
        context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        // The quest manager is registered on the context and is not among the parts handed to the
        // points manager.
        QuestsContextAPI::AddGlobalQuestManager(*context, quests);
        // One global quest with a single sub quest holds a, b and c in this order, so completing
        // the current step makes the next one current. The expected lists below rest on that
        // order.
        quests->AddQuest(Global("G", {Sub("S", {a, b, c})})->CreateQuest());
        service = std::make_shared<WorldMapPointConfigService>();
        manager = Engine::GameObject::Create("Points")->AddComponent<WorldMapPointsManager>();
        parts.ConfigService = service;
        parts.PointTemplate = Template(R"({"name": "Point", "components": [{"$type": "Game::Meta::WorldMapPointObject"}]})");
        parts.MarkerTemplate = Template(MARKER);
        parts.PointsContainer = Engine::GameObject::Create("Map")->Transform();
        parts.WorldToScreenViewContainer = Engine::GameObject::Create("Markers")->Transform();
        // The parts stay in a member so that a test can change a field and wire the manager again.
        manager->Wire(parts);
    }

    // Lists the ids in the manager's own order and keeps duplicates, so a comparison also checks
    // the order and a point that is shown twice.
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& [point, marker] : manager->Points()) ids.push_back(point->Config()->Id);
        return ids;
    }

    void Complete(const std::string& id) {
        std::shared_ptr<LocationQuest> quest;
        // The assertion leaves only this helper when the id is unknown; the calling test is marked
        // as failed but goes on.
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
    // Each action pairs a quest step with whether the point shows from then on. The last action
    // whose step is completed or current decides, and a point with no such action stays hidden.
    service->Configs = {Point("first", {{a, true}}),
                        Point("untilB", {{a, true}, {b, false}}),
                        Point("fromC", {{c, true}}),
                        Point("noActions"),
                        Point("laterWins", {{a, false}, {b, true}})};
    quests->StartGlobalQuest("G"); // a is current
    manager->SetPoints();
    // With a current, "untilB" has reached just its first action and shows, while the first action
    // of "laterWins" hides it. "fromC" has no action reached yet, and "noActions" has none at all.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "untilB"}));

    Complete("a");
    Complete("b"); // c is current now
    // A second call replaces the earlier points. If they were kept, "untilB" would still be listed
    // below.
    manager->SetPoints();
    // Now b is completed and c is current. The action for b is the last one reached in both
    // "untilB" and "laterWins"; it hides the first and shows the second. "fromC" appears because
    // its step has become current, not because it was completed.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "fromC", "laterWins"}));

    // Debug points come in addition, twice when the quest state shows them too.
    parts.UseDebug = true;
    parts.DebugConfigs = {service->Configs[0], Point("debugOnly")};
    manager->Wire(parts);
    manager->SetPoints();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "fromC", "laterWins", "first", "debugOnly"}));
    // The configs name only steps of the quest added in SetUp, so no lookup may end in this error.
    EXPECT_FALSE(log->Contains(LogLevel::Error, "Can't find LocationQuest with id: a"));
}

TEST_F(WorldMapTest, ConfigsAreFoundByIdAmongTheOtherConfigsTooAndAMarkerShowsItsPoint) {
    // The service's own list is empty here, so the id can be found only through OterConfigs.
    parts.OterConfigs = {Point("gas")};
    manager->Wire(parts);
    std::shared_ptr<WorldMapPointConfig> found;
    EXPECT_TRUE(manager->TryGetConfig("gas", found));
    ASSERT_NE(found, nullptr);
    // The variable still holds the point found before. A failed lookup has to reset it to null, or
    // a caller could go on with the wrong point.
    EXPECT_FALSE(manager->TryGetConfig("nowhere", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(manager->GetActivePoint(), nullptr);

    auto config = parts.OterConfigs[0];
    config->Position = {4, 0, 2};
    // Spawning by hand skips the quest rules: this config has no actions, yet it gets a point and
    // a marker, and the point becomes the active one.
    auto point = manager->SpawnWorldMapPoint(config);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(manager->GetActivePoint(), point);
    // The log carries the text key and not the translated name, so it reads the same in any
    // language.
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Spawn world map point Location.gas"));
    auto marker = manager->Points()[0].second;
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(Child(marker->GameObject(), "Title")->GetComponent<Engine::UI::Text>()->GetText(), "Gas station");
    EXPECT_EQ(Child(marker->GameObject(), "Level")->GetComponent<Engine::UI::Text>()->GetText(), "Lvl 3");

    std::vector<std::string> selected;
    manager->OnPointSelected.Subscribe([&selected](std::shared_ptr<WorldMapPointConfig> c) { selected.push_back("manager " + c->Id); });
    point->OnPointSelected.Subscribe([&selected] { selected.push_back("point"); });
    marker->GetComponent<Engine::UI::Button>()->Click();
    // These are two separate events, so the order comes from how a click passes through them and
    // not from the order of the two subscriptions above. The manager's listener hears of the point
    // before the point's own listener does.
    EXPECT_EQ(selected, (std::vector<std::string>{"manager gas", "point"}));

    manager->ClearPoints();
    EXPECT_TRUE(manager->Points().empty());
    EXPECT_FALSE(point->GameObject()->ActiveSelf()); // back in the pool
}

TEST_F(WorldMapTest, TheCarOpensTheMapThroughTheModuleAndHidingTheMapClosesTheCar) {
    auto camp = Engine::GameObject::Create("Camp")->AddComponent<CampContext>();
    auto module = Engine::GameObject::Create("WorldMap")->AddComponent<WorldMapModule>();
    module->Install(*camp);
    auto view = Engine::GameObject::Create("MapView")->AddComponent<WorldMapView>();
    // The view starts hidden, so that being shown later can only be the result of the button.
    view->GameObject()->SetActive(false);
    CampContextAPI::AddWorldMapView(*camp, view);
    WorldMapViewPresenter::Parts mapParts;
    mapParts.MapView = view;
    mapParts.PointsManager = manager;
    module->MapViewPresenter()->Wire(mapParts);
    service->Configs = {Point("first", {{a, true}})};
    quests->StartGlobalQuest("G");

    auto car = Engine::GameObject::Create("Car")->AddComponent<CampBuilding>();
    car->SetPlaceType(CampPlaceType::Car);
    std::vector<CampPlaceType> closed;
    int opened = 0;
    car->OnClosed.Subscribe([&closed](CampPlaceType type) { closed.push_back(type); });
    car->OnOpened.Subscribe([&opened](CampPlaceType) { ++opened; });
    // The presenter is given the car alone. The map is not passed to it, and opening it through
    // the car's button shows that it finds the map by itself.
    CarBuildingWindowPresenter window(car);
    window.OnStartGame();

    window.OnOpenButtonClicked();
    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(Shown(), std::vector<std::string>{"first"}) << "opened by the map's presenter, which sets the points";
    // The car's button leads to the map instead of opening the building in the usual way, so the
    // building raises no opened event. Its closed event does come, once the map is hidden.
    EXPECT_EQ(opened, 0);
    module->MapViewPresenter()->CloseWorldMap();
    EXPECT_FALSE(view->IsShow());
    EXPECT_EQ(closed, std::vector<CampPlaceType>{CampPlaceType::Car});

    // Once the camp has finished, hiding the map leaves the car alone.
    window.OnFinishGame();
    module->MapViewPresenter()->OpenWorldMap();
    module->MapViewPresenter()->CloseWorldMap();
    // The one entry is from the first round. The map was opened and closed again after
    // OnFinishGame, and a presenter that still listened would have added a second.
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(WorldMapTest, ATouchButtonRaisesItsEventOnceForEachPressReleasedOnIt) {
    auto object = Engine::GameObject::Create("Touch");
    auto button = object->AddComponent<JustTouchButton>();
    int touches = 0;
    button->Touch().AddListener([&touches] { ++touches; });
    using Events = Engine::UI::EventSystem;

    // The release comes first on purpose: the event needs a press remembered from before, and a
    // fresh button has none.
    Events::PointerUp(*object);
    EXPECT_EQ(touches, 0) << "a release without a press";
    Events::PointerDown(*object);
    EXPECT_EQ(touches, 0) << "a press alone";
    Events::PointerUp(*object);
    EXPECT_EQ(touches, 1);
    Events::PointerUp(*object);
    EXPECT_EQ(touches, 1) << "one event per press";

    // A press while the button is off never reaches it.
    object->SetActive(false);
    // The object is off and does not get this press. Turning it on again must not make up for
    // that, so the release that follows counts for nothing.
    Events::PointerDown(*object);
    object->SetActive(true);
    Events::PointerUp(*object);
    EXPECT_EQ(touches, 1);
}

TEST_F(WorldMapTest, PanAndZoomStayWithinTheirBounds) {
    auto rig = Engine::GameObject::Create("Rig");
    auto zoom = Engine::GameObject::Create("Zoom")->Transform();
    // The zoom object is a child of the rig, and passing false keeps its local values as they are.
    // Panning moves the rig while zooming changes the child's local z, so the two can be checked
    // apart.
    zoom->SetParent(rig->Transform(), false);
    zoom->SetLocalPosition({0, 0, -20});
    auto moving = rig->AddComponent<WorldMapMovingController>();
    WorldMapMovingController::Settings settings;
    // The speed is in world units per unit of finger movement, so 20 across the screen become 2 on
    // the map.
    settings.MoveSpeed = 0.1f;
    settings.MinX = -5;
    settings.MaxX = 5;
    settings.MinZ = -3;
    settings.MaxZ = 3;
    // The zoom limits are local z values on the negative side. MinZoom is the near end and the
    // greater number, so the allowed range runs from -40 up to -10 and a clamp has to take the
    // limits in that order.
    settings.MinZoom = -10;
    settings.MaxZoom = -40;
    moving->Wire(rig->Transform(), zoom, settings);
    auto& input = Engine::Input::InputSystem::Current();

    // One finger drags the map against its motion.
    input.SetTouch(0, {100, 100});
    // The first frame of a touch gives the pan its starting place and moves nothing; the distances
    // checked below start from (100, 100).
    Step();
    input.SetTouch(0, {120, 90});
    Step();
    // The finger moved by (20, -10). Times 0.1 and with the sign turned, that is -2 in x and 1 in
    // z: the screen's vertical axis drives the map's z.
    EXPECT_NEAR(rig->Transform()->Position().x, -2.0f, 1e-4f);
    EXPECT_NEAR(rig->Transform()->Position().z, 1.0f, 1e-4f);
    input.SetTouch(0, {1000, -1000});
    Step();
    // Without limits the rig would stand at -90 in x and 110 in z, since the finger is now 900 to
    // the right of its start and 1100 below it. The limits hold it at -5 and 3.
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
    // This frame fixes what the zoom is measured from: a distance of 100 and a local z of -20.
    Step();
    // The new z is -20 times 100 divided by the distance: 200 gives -10 and 80 gives -25. A
    // distance of 10 would give -200 and is held at -40. The last case returns to 100 and must
    // give -20 again, which fails if each frame builds on the one before it or on a clamped value.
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
    // The last pan ended with the finger at (1000, -1000), and it now rests at (0, 0). A pan that
    // still measured from the old place would throw the rig across to (5, -3).
    EXPECT_EQ(rig->Transform()->Position(), before);
    // The last finger is lifted and one more frame runs, so the test leaves no touch down in the
    // input system.
    input.EndTouch(0);
    Step();
}

namespace {

// Both components sit on the same object. Tests click through the returned SimpleButton and fetch
// the engine button from the same object when they need to know whether it can be pressed.
std::shared_ptr<Modules::BaseUI::SimpleButton> Button(const std::string& name) {
    auto object = Engine::GameObject::Create(name);
    auto engineButton = object->AddComponent<Engine::UI::Button>();
    auto button = object->AddComponent<Modules::BaseUI::SimpleButton>();
    button->SetButton(engineButton);
    return button;
}

std::shared_ptr<Engine::UI::Text> Text(const std::string& name) { return Engine::GameObject::Create(name)->AddComponent<Engine::UI::Text>(); }

// A negative index makes a hero who is known but outside the squad; zero or more puts the hero
// into that slot.
std::shared_ptr<Game::Gameplay::HeroData> Hero(const std::string& id, int squadIndex, float hitPoints) {
    auto hero = std::make_shared<Game::Gameplay::HeroData>();
    hero->Id = id;
    hero->InSquad = squadIndex >= 0;
    hero->SquadIndex = squadIndex;
    auto maxHealth = std::make_shared<Game::Meta::HeroUpgrades::HeroStat>(Game::Meta::HeroUpgrades::HeroUpgradeId::MaxHealth, 0,
                                                                          ReactiveStatActionType::Sum);
    // The constant brings the maximum health to 100, so hit points read as percentages: 80 fills a
    // bar to 0.8.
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
        // Roman and Max form the squad in slots 0 and 1. Lisa is registered between them but stays
        // outside, so a strip that followed the order of registration would show the wrong hero in
        // its second view.
        heroes->AddHeroData(Hero("Roman_UpgradesList", 0, 80));
        heroes->AddHeroData(Hero("Lisa_UpgradesList", -1, 10));
        heroes->AddHeroData(Hero("Max_UpgradesList", 1, 50));
        HeroesContextAPI::AddHeroesController(*context, heroes);

        card = Engine::GameObject::Create("Card")->AddComponent<WorldMapLocationView>();
        travel = Button("Travel");
        close = Button("Close");
        // The assignments inside the braces fill the fixture's fields while the card is wired, so
        // the tests read the very texts that the card writes to.
        card->Wire({title = Text("Title"), description = Text("About"), level = Text("Level"), duration = Text("Duration"), travel, close, nullptr});
        squad = Engine::GameObject::Create("Squad")->AddComponent<WorldMapSquadView>();
        // The strip receives weak references. The shared ones stay in heroViews, together with the
        // slider and the lock object that the tests look at.
        std::vector<std::weak_ptr<WorldMapSquadHeroView>> views;
        // Three views for a squad of two, so one view is left over when the current squad is
        // shown.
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
        // Turned off before the first frame runs, so that the loads counted here come from
        // travelling.
        loader->SetAutoRun(false);
        AppContextAPI::AddAppLoader(*app, loader);
        // Both pipelines are the same and name no scene. Travelling fills the name in, and the one
        // that carries it afterwards shows which way the load went.
        files->Set("Level.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$type": "App::LoadSceneIndexTask"}]})");
        files->Set("Regular.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$type": "App::LoadSceneIndexTask"}]})");
        loadScene = Engine::JsonSerializer::Read<App::LoadSceneService>(Engine::Json::parse(R"({"$type": "App::LoadSceneService",
            "loadLevelPipeline": {"$asset": "Level.json"}, "loadRegularMissionPipeline": {"$asset": "Regular.json"}})"), "service",
                                                                    assets.get());
        ASSERT_NE(loadScene, nullptr);
        AppContextAPI::AddLoadSceneService(*app, loadScene);
        app->AddSystem(loadScene);
        loader->OnLoadingScreenUsed.Subscribe([this] { ++loads; });

        // Presenters get their manager and views first and are started afterwards. The frame at
        // the end lets the new components run once before a test begins.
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
    // Has to stay above assets: members are initialised in the order of their declaration, and the
    // database is built from this source.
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
    // A non-fatal check, because the fatal kind returns without a value and does not compile in a
    // function that returns one.
    EXPECT_NE(config, nullptr);
    return config;
}

// Looks at the first task only. A first task of another type gives an empty name, an empty task
// list throws from at(), and the pipeline itself must not be null.
std::string SceneNameOf(const std::shared_ptr<App::LoadingPipeline>& pipeline) {
    auto task = std::dynamic_pointer_cast<App::LoadSceneIndexTask>(pipeline->LoadingTasks()->at(0));
    return task ? task->SceneName : std::string();
}

} // namespace

TEST_F(WorldMapTravelTest, TravelWithoutASelectedPointDoesNothing) {
    EXPECT_FALSE(card->IsShow());
    // No point has been selected since the start, so the click finds nothing to travel to and must
    // neither load nor save.
    travel->Click();
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(log->Contains(LogLevel::Info, "SaveGame"));
}

TEST_F(WorldMapTravelTest, ASelectedPointShowsItsCardAndTravelFixesTheSquadRaisesTheMoveSavesAndLoads) {
    auto config = ScenePoint("gas", "GasStation", false);
    config->LockedHeroes = {"Max_UpgradesList", "Lisa_UpgradesList"};
    // The selection goes straight to the manager. No marker is needed, and the config does not
    // have to be on the map.
    manager->SelectPoint(config);

    EXPECT_TRUE(card->IsShow());
    EXPECT_EQ(title->GetText(), "Gas station");
    EXPECT_EQ(description->GetText(), "Fuel");
    EXPECT_EQ(level->GetText(), "3");
    // The strip shows the fixed heroes as locked; its button is off meanwhile.
    EXPECT_TRUE(squad->IsShowLockedHero()->Value());
    EXPECT_TRUE(heroViews[0].locked->ActiveSelf());
    // The locked heroes appear in the order of the config's list, so the first view belongs to Max
    // with 50 of 100. Roman, who leads the actual squad, would give 0.8.
    EXPECT_FLOAT_EQ(heroViews[0].bar->Value(), 0.5f);
    EXPECT_FALSE(squadButton->GetComponent<Engine::UI::Button>()->Interactable());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Show locked heroes 2"));

    std::vector<std::string> atMove;
    // The listener records the state at the moment of the event, because the checks after the
    // click could not tell which step came first.
    presenter->OnMissionMoved.Subscribe([&](std::string id) {
        atMove = heroes->GetDataSquadHeroes();
        atMove.push_back(id);
        atMove.push_back(log->Contains(LogLevel::Info, "SaveGame") ? "saved" : "not saved");
    });
    travel->Click();

    // The squad is already the location's own when the event is raised, and the save has not
    // happened yet. Whatever a listener changes, such as a completed quest step, is therefore in
    // place before the game is saved.
    EXPECT_EQ(atMove, (std::vector<std::string>{"Max_UpgradesList", "Lisa_UpgradesList", "gas", "not saved"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "SaveGame"));
    EXPECT_EQ(loads, 1);
    // The database has to hand out the same pipeline object that the load service holds. A freshly
    // read copy would still have an empty scene name.
    EXPECT_EQ(SceneNameOf(assets->Load<App::LoadingPipeline>("Level.json")), "GasStation");

    // A regular mission goes through its own pipeline; without fixed heroes the squad stays.
    auto regular = ScenePoint("yard", "Yard", true);
    manager->SelectPoint(regular);
    EXPECT_FALSE(squad->IsShowLockedHero()->Value());
    EXPECT_FALSE(heroViews[0].locked->ActiveSelf());
    EXPECT_TRUE(squadButton->GetComponent<Engine::UI::Button>()->Interactable());
    travel->Click();
    // The first trip changed the squad itself and not just the strip, so without a list of its own
    // the regular mission keeps those heroes.
    EXPECT_EQ(heroes->GetDataSquadHeroes(), (std::vector<std::string>{"Max_UpgradesList", "Lisa_UpgradesList"}));
    EXPECT_EQ(SceneNameOf(assets->Load<App::LoadingPipeline>("Regular.json")), "Yard");
    EXPECT_EQ(loads, 2);
}

TEST_F(WorldMapTravelTest, TheSquadStripShowsHealthAndTheDisabledLookAtATenthOrLess) {
    squad->ShowCurrentSquad();
    EXPECT_FLOAT_EQ(heroViews[0].bar->Value(), 0.8f);
    EXPECT_FLOAT_EQ(heroViews[1].bar->Value(), 0.5f);
    // Three heroes are registered, but Lisa has no slot and is not counted.
    EXPECT_TRUE(log->Contains(LogLevel::Info, "squad heroes count = 2"));

    squad->ShowLockedHeroes({"Lisa_UpgradesList"});
    // The given list takes the squad's place in the strip, so the first view shows Lisa's 10 of
    // 100 although she is not in the squad.
    EXPECT_FLOAT_EQ(heroViews[0].bar->Value(), 0.1f);

    close->Click(); // the card's close shows the current squad again
    EXPECT_FALSE(squad->IsShowLockedHero()->Value());
}

TEST_F(WorldMapTest, TheMapPointsDataLoadsWithItsQuestStepsScenesAndTextsInEveryLanguage) {
    // Reads the game's real data from the source tree, so a change to those assets can fail this
    // test without any change to the code.
    Engine::AssetDatabase assets(std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets"));
    auto loaded = assets.Load<WorldMapPointConfigService>("Configs/WorldMap/WorldMapPointConfigService.json");
    ASSERT_NE(loaded, nullptr);
    // Fatal, because the two entries are taken by index right after it. Their order counts as
    // well: the story point comes first and the regular one second.
    ASSERT_EQ(loaded->Configs.size(), 2u);
    const auto& story = *loaded->Configs[0];
    const auto& regular = *loaded->Configs[1];
    EXPECT_EQ(story.Scene.SceneName(), "Evacuation");
    EXPECT_FALSE(story.IsRegularMission);
    EXPECT_TRUE(regular.IsRegularMission);
    // A new game reaches the story level from the menu: no quest step shows its point.
    EXPECT_TRUE(story.QuestActions.empty());
    ASSERT_EQ(regular.QuestActions.size(), 1u);
    // The quest step names its mission by the point's id. Travelling raises that id, so with a
    // different key the move would not complete the step.
    EXPECT_EQ(std::dynamic_pointer_cast<MoveToMission_LocationQuestConfig>(regular.QuestActions[0].QuestConfig)->MissionKey, regular.Id);
    // Every step a point waits for is a location quest of the shipped quest line (the map asks the
    // quest manager for it by id, which logs an error for one it does not hold).
    const auto line = assets.Load<GlobalQuestConfigService>("Configs/Quests/GlobalQuestConfigService.json");
    ASSERT_NE(line, nullptr);
    for (const auto& config : loaded->Configs)
        for (const auto& action : config->QuestActions) {
            // The steps are compared as pointers and not by id. Both configs are loaded through
            // one database, so a reference to the same asset has to give the same object; an equal
            // copy would not count.
            bool found = false;
            for (const auto& global : line->Configs)
                for (const auto& sub : global->QuestConfigs)
                    for (const auto& location : sub->LocationQuestConfigs) found = found || location == action.QuestConfig;
            EXPECT_TRUE(found) << config->Id << " waits for " << action.QuestConfig->Id;
        }

    const auto table = Engine::Json::parse(std::ifstream(std::string(GAME_SOURCE_DIR) + "/assets/Localization/Localization.json"));
    for (const auto* config : {&story, &regular})
        for (const auto& key : {config->LocationName, config->LocationDescription, config->DurationText}) {
            SCOPED_TRACE(key);
            // Checked before the loop below, which reads the entry by this key and relies on its
            // being there.
            ASSERT_TRUE(table["Texts"].contains(key));
            // A missing language falls back to an empty string, so a translation that is absent
            // and one that is blank fail in the same way.
            for (const auto& language : table["Languages"]) EXPECT_FALSE(table["Texts"][key].value(language.get<std::string>(), "").empty());
        }
}

namespace MissionRoadTesting {

// A hero's hit points (200) as a scene installer of the hero's template.
class HeroHitPoints : public Corvel::Entities::SceneEntityInstallerBase {
public:
    // The installer is a temporary that lives only for this call; the work of adding the hit
    // points is left to it.
    void Install(Corvel::Entities::IEntity& entity) override { Game::Gameplay::HitPointsInstaller(200.0f).Install(entity); }
};

// Registration at program start makes the type known to the serializer. The name has to match the
// "$type" in the hero template exactly, or the template could not create the component.
const Engine::TypeRegistration<HeroHitPoints> s_heroHitPoints{"MissionRoadTesting::HeroHitPoints"};

} // namespace MissionRoadTesting

namespace {

// The app with its loader and scene service kept across loads, and the scenes of the road: the
// camp (build index 2), a story level and a regular mission, each empty until the test fills it.
class MissionToMapTest : public QuestTesting::QuestTest {
protected:
    void SetUp() override {
        QuestTest::SetUp();
        ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
            "Location.Gas": {"English": "Gas station"}, "Location.Gas_Description": {"English": "Fuel and trouble"},
            "Location.yard": {"English": "Yard"}, "Location.yard_Description": {"English": "Behind the block"},
            "UI.Stats_Lvl_Before_Format": {"English": "Lvl {0}"}, "UI.Items_Count_Format": {"English": "x{0}"}}})", "test"));
        // A scene's build index is its place in this list, and the null entries hold places open:
        // Camp is at 2, Evacuation at 6 and Yard at 7. Dropping a null would shift the missions
        // that follow it.
        files->Set("BuildList.json", R"({"scenes": [{"name": "Bootstrap", "file": "Scenes/Empty.json"}, {"name": "MainMenu", "file": "Scenes/Empty.json"},
            {"name": "Camp", "file": "Scenes/Empty.json"}, null, null, null, {"name": "Evacuation", "file": "Scenes/Empty.json"},
            {"name": "Yard", "file": "Scenes/Empty.json"}]})");
        files->Set("Scenes/Empty.json", R"({"objects": []})");
        // Doubled braces stand for single ones in the formatted text. The camp's pipeline names
        // its scene from the start, while the two mission pipelines begin with an empty name that
        // is filled in when a mission is loaded.
        for (const char* name : {"Camp", "Level", "Regular"})
            files->Set(std::string("Pipelines/") + name + ".json",
                       fmt::format(R"({{"$type": "App::LoadingPipeline", "LoadingTasks": [{{"$type": "App::LoadSceneIndexTask", "SceneName": "{0}"}}]}})",
                                   name == std::string("Camp") ? "Camp" : ""));
        // Comes after the files are set, because the list is read from them, and before a test
        // loads a scene by name.
        Engine::BuildList::Load(*assets)->Install(assets);

        auto appObject = Engine::GameObject::Create("App");
        // The test changes scenes twice. Without this call the loader and the app context would go
        // with the first scene.
        Engine::DontDestroyOnLoad(appObject);
        auto app = appObject->AddComponent<App::AppContext>();
        loader = appObject->AddComponent<App::AppLoader>();
        loader->SetAutoRun(false);
        AppContextAPI::AddAppLoader(*app, loader);
        scenes = Engine::JsonSerializer::Read<App::LoadSceneService>(Engine::Json::parse(R"({"$type": "App::LoadSceneService",
            "loadCampHubPipeline": {"$asset": "Pipelines/Camp.json"}, "loadLevelPipeline": {"$asset": "Pipelines/Level.json"},
            "loadRegularMissionPipeline": {"$asset": "Pipelines/Regular.json"}})"), "service", assets.get());
        ASSERT_NE(scenes, nullptr);
        AppContextAPI::AddLoadSceneService(*app, scenes);
        app->AddSystem(scenes);
        Step();
    }

    std::string ActiveScene() const { return Engine::SceneManager::GetActiveScene()->Name(); }

    std::shared_ptr<Engine::MemoryAssetSource> files = std::make_shared<Engine::MemoryAssetSource>();
    std::shared_ptr<Engine::AssetDatabase> assets = std::make_shared<Engine::AssetDatabase>(files);
    std::shared_ptr<App::AppLoader> loader;
    std::shared_ptr<App::LoadSceneService> scenes;
    std::shared_ptr<GlobalQuestManager> quests = std::make_shared<GlobalQuestManager>();
};

// Searches depth first: a child is compared before its own subtree, and that subtree before the
// next sibling. The first match wins, the root itself is not considered, and null means that the
// name does not occur below it.
std::shared_ptr<Engine::GameObject> Descendant(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    for (const auto& child : root->Transform()->Children()) {
        if (child->Name() == name) return child;
        if (auto found = Descendant(child, name)) return found;
    }
    return nullptr;
}

} // namespace

TEST_F(MissionToMapTest, AFinishedMissionShowsItsResultAndTheCampsMapSendsThePackedSquadToTheNextMission) {
    using namespace Game::Gameplay;
    using Game::Core::Player::GameContext;

    // ---- The mission: a squad of two, the items carried in, the screen and the controller.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Evacuation"));
    auto game = Engine::GameObject::Create("GameContext")->AddComponent<GameContext>();
    auto carried = InventoryTesting::MakeInventory();
    GameContextAPI::AddInventory(*game, carried);
    // Carried in before the mission starts, so the ammo appears among the items on the result
    // screen but not among the gains.
    carried->AddItems(InventoryTesting::MakeStack("ammo", 100, 5), 1);
    auto heroTemplate = Template(R"({"name": "Hero", "components": [
        {"$type": "Corvel::Entities::SceneEntity", "installPipeline": [{"$ref": "hitPoints"}]},
        {"$type": "MissionRoadTesting::HeroHitPoints", "$id": "hitPoints"}]})");
    auto configs = std::make_shared<GameConfigService>();
    configs->HeroPrefabConfigs = std::make_shared<HeroPrefabConfigs>();
    // Both heroes share one template, so each starts with the same 200 hit points.
    for (const char* id : {"Roman_UpgradesList", "Lisa_UpgradesList"}) {
        auto config = std::make_shared<HeroPrefabConfig>();
        config->Hero = heroTemplate;
        configs->HeroPrefabConfigs->HeroConfigs()[id] = config;
    }
    GameContextAPI::AddGameConfigService(*game, configs);
    GameContextAPI::AddPlayer(*game, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>());
    auto services = Engine::GameObject::Create("Services");
    auto spawner = services->AddComponent<PlayerSpawner>();
    auto squad = services->AddComponent<Squad>();
    spawner->SetSpawnPoint(Engine::GameObject::Create("SpawnPoint")->Transform());
    spawner->SetSquad(squad);
    GameContextAPI::AddPlayerSpawner(*game, spawner);
    GameContextAPI::AddSquad(*game, squad);
    Engine::ObjectTemplate screenTemplate;
    screenTemplate.SetRoot(Engine::Json::parse(PostCombatTesting::SCREEN));
    auto screen = screenTemplate.Instantiate();
    ASSERT_NE(screen, nullptr);
    // Starts hidden, so that the view is shown only once the mission has been finished.
    screen->SetActive(false);
    auto postCombat = screen->GetComponent<PostCombatSystem>();
    GameContextAPI::AddPostCombatSystem(*game, postCombat);
    auto controller = Engine::GameObject::Create("Mission")->AddComponent<MissionController>();
    GameContextAPI::AddMissionController(*game, controller);
    Step();
    squad->AddHero("Roman_UpgradesList", 0);
    squad->AddHero("Lisa_UpgradesList", 1);
    // Checks that the second slot is filled before its hero is used.
    ASSERT_TRUE(squad->SquadHeroes()[1]);
    // 50 of 200 hit points, which the result screen has to show as a quarter of the bar.
    Corvel::Objects::LifeAPI::GetHitPoints(*squad->SquadHeroes()[1]->Hero)->SetValue(50.0f);
    // Marks the point from which gains count: the ammo is already in the inventory and the crate's
    // loot is not.
    controller->StartMission();

    // Picking up a crate's loot, then the finish.
    auto crate = Engine::GameObject::Create("Crate")->AddComponent<SceneInventory>();
    crate->Inventory()->AddItems(InventoryTesting::MakeStack("bandage", 10, 3, InventoryItemType::Consumables), 1);
    crate->Inventory()->AddItems(InventoryTesting::MakeItem("scope"), 1);
    ASSERT_TRUE(InventoryUseCases::TransferAllItems(crate->Inventory(), carried));
    Engine::GameObject::Create("Exit")->AddComponent<FinishMission>()->Finish();

    // The result screen at time scale 0: the location, the squad's bars, the items carried.
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Steps(10); // nothing on the screen waits on scaled time
    auto view = screen->GetComponent<PostCombatView>();
    ASSERT_TRUE(view->IsShow());
    EXPECT_EQ(Descendant(screen, "Title")->GetComponent<Engine::UI::Text>()->GetText(), "Gas station");
    std::vector<float> bars;
    for (const auto& hero : screen->GetComponentInChildren<PostCombatHeroesView>()->HeroViews())
        bars.push_back(Descendant(hero->GameObject(), "Bar")->GetComponent<Engine::UI::Slider>()->Value());
    // One bar for each squad slot in order: Roman is untouched at 200 of 200, and Lisa has 50 of
    // 200.
    EXPECT_EQ(bars, (std::vector<float>{1.0f, 0.25f}));
    std::vector<std::string> cards;
    for (const auto& card : view->InventoryViewPresenter()->ItemViews()) cards.push_back(card->Item()->Id());
    EXPECT_EQ(cards.size(), 3u);
    // The crate's loot comes over unit by unit, from the crate's end.
    EXPECT_EQ(InventoryTesting::Describe(*carried), "ammo:5 scope bandage:3");
    EXPECT_EQ(InventoryTesting::Describe(*postCombat->PostCombatInventory()), "scope bandage:3") << "the gains only";
    // The save belongs to finishing the mission; it is there before the camp button is pressed.
    EXPECT_TRUE(log->Contains(LogLevel::Info, "SaveGame"));

    // The camp button: time runs again and the camp loads.
    Descendant(screen, "Camp")->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // The load runs over several frames, so the active scene is not asked for right after the
    // click.
    Steps(5);
    ASSERT_EQ(ActiveScene(), "Camp");
    EXPECT_FALSE(loader->IsLoading());

    // ---- The camp: its contexts, the storage, the quest line and the map, as the camp scene holds them.
    auto campGame = Engine::GameObject::Create("GameContext")->AddComponent<GameContext>();
    auto packed = InventoryTesting::MakeInventory();
    GameContextAPI::AddInventory(*campGame, packed);
    QuestsContextAPI::AddGlobalQuestManager(*campGame, quests);
    auto heroes = Engine::GameObject::Create("Heroes")->AddComponent<HeroesController>();
    heroes->AddHeroData(Hero("Roman_UpgradesList", 0, 80));
    // Max starts outside the squad, and Roman is in it. The later check on the squad shows that
    // the location's list overrides both.
    heroes->AddHeroData(Hero("Max_UpgradesList", -1, 60));
    HeroesContextAPI::AddHeroesController(*campGame, heroes);
    auto camp = Engine::GameObject::Create("Camp")->AddComponent<CampContext>();
    auto storage = InventoryTesting::MakeInventory();
    storage->AddItems(InventoryTesting::MakeStack("medkit", 10, 2, InventoryItemType::Consumables), 1);
    CampContextAPI::AddStorage(*camp, storage);

    // The step is completed by a move to the mission whose id equals its MissionKey, here the id
    // of the point below.
    auto toYard = std::make_shared<MoveToMission_LocationQuestConfig>();
    toYard->Id = "toYard";
    toYard->MissionKey = "yard";
    quests->AddQuest(QuestTesting::Global("G", {QuestTesting::Sub("S", {toYard}, true)})->CreateQuest());
    auto yard = ScenePoint("yard", "Yard", true);
    // The point shows as soon as this step is current, which happens when the quest line starts.
    yard->QuestActions = {{toYard, true}};
    yard->LockedHeroes = {"Max_UpgradesList"};
    auto pointService = std::make_shared<WorldMapPointConfigService>();
    pointService->Configs = {yard};
    auto manager = Engine::GameObject::Create("Points")->AddComponent<WorldMapPointsManager>();
    WorldMapPointsManager::Parts pointParts;
    pointParts.ConfigService = pointService;
    pointParts.PointTemplate = Template(R"({"name": "Point", "components": [{"$type": "Game::Meta::WorldMapPointObject"}]})");
    pointParts.MarkerTemplate = Template(MARKER);
    pointParts.PointsContainer = Engine::GameObject::Create("Map")->Transform();
    pointParts.WorldToScreenViewContainer = Engine::GameObject::Create("Markers")->Transform();
    manager->Wire(pointParts);

    auto module = Engine::GameObject::Create("WorldMap")->AddComponent<WorldMapModule>();
    module->Install(*camp);
    auto mapView = Engine::GameObject::Create("MapView")->AddComponent<WorldMapView>();
    mapView->GameObject()->SetActive(false);
    CampContextAPI::AddWorldMapView(*camp, mapView);
    auto card = Engine::GameObject::Create("Card")->AddComponent<WorldMapLocationView>();
    auto travel = Button("Travel");
    card->Wire({Text("Title"), Text("About"), Text("Level"), Text("Duration"), travel, Button("Close"), nullptr});
    auto squadView = Engine::GameObject::Create("Squad")->AddComponent<WorldMapSquadView>();
    // The strip works without any hero views; only its button is given.
    squadView->Wire({}, Button("SquadButton"));
    WorldMapViewPresenter::Parts mapParts;
    mapParts.MapView = mapView;
    mapParts.PointsManager = manager;
    mapParts.SquadView = squadView;
    mapParts.LocationView = card;
    module->MapViewPresenter()->Wire(mapParts);
    module->LocationViewPresenter()->Wire(manager, card, squadView);
    auto openPacking = Button("Pack");
    auto packing = Engine::GameObject::Create("Packing")->AddComponent<Modules::BaseUI::BaseUIView>();
    module->TransferViewPresenter()->Wire({openPacking, Button("PackClose"), packing, squadView});
    auto cardTemplate = Template(R"({"name": "ItemCard", "components": [{"$type": "Engine::UI::Button", "$id": "b"},
        {"$type": "Game::Meta::ItemCard", "button": {"$ref": "b"}, "countText": {"$ref": "count"},
         "rarityConfig": {"$type": "Game::Meta::ItemViewRarityConfig", "Colors": {"keyData": [0], "valueData": [{"r": 1, "g": 1, "b": 1, "a": 1}]}}}],
        "children": [{"name": "Count", "components": [{"$type": "Engine::UI::Text", "$id": "count"}]}]})");
    auto takeOne = Button("TakeOne");
    module->TransferViewPresenter()->StorageInventoryViewPresenter()->Wire(
        {nullptr, Engine::GameObject::Create("StorageCards")->Transform(), cardTemplate, Text("NoItems"), takeOne, Button("TakeAll")});
    module->SquadViewPresenter()->SetSquadView(squadView);
    // One call starts the module's presenters after all of them have been wired. The quest line
    // starts afterwards, and the points are chosen later still, when the map opens.
    module->OnStartGame();
    quests->StartGlobalQuest("G");
    std::shared_ptr<LocationQuest> moveQuest;
    ASSERT_TRUE(quests->TryGetLocationQuest("toYard", moveQuest));
    // Starting the quest line makes the step current but does not complete it, so its completion
    // further down is owed to the travel.
    EXPECT_FALSE(moveQuest->IsCompleted());

    // The car opens the map: the quest line's point is on it.
    auto car = Engine::GameObject::Create("Car")->AddComponent<CampBuilding>();
    car->SetPlaceType(CampPlaceType::Car);
    CarBuildingWindowPresenter window(car);
    window.OnStartGame();
    window.OnOpenButtonClicked();
    ASSERT_TRUE(mapView->IsShow());
    ASSERT_EQ(manager->Points().size(), 1u);
    EXPECT_EQ(manager->Points()[0].first->Config()->Id, "yard");

    // Selecting the point shows its card; packing takes a med kit from the storage.
    manager->Points()[0].second->GetComponent<Engine::UI::Button>()->Click();
    EXPECT_TRUE(card->IsShow());
    openPacking->Click();
    EXPECT_TRUE(packing->IsShow());
    // No card is picked first, yet one unit is taken. The stack of two splits into one packed and
    // one left in the storage.
    takeOne->Click();
    EXPECT_EQ(InventoryTesting::Describe(*packed), "medkit:1");
    EXPECT_EQ(InventoryTesting::Describe(*storage), "medkit:1");

    // Travel: the location's heroes go, the quest step completes, the game saves, the mission loads.
    log->Clear();
    travel->Click();
    EXPECT_EQ(heroes->GetDataSquadHeroes(), std::vector<std::string>{"Max_UpgradesList"});
    EXPECT_TRUE(moveQuest->IsCompleted());
    EXPECT_TRUE(log->Contains(LogLevel::Info, "MoveOnMission: yard"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "SaveGame"));
    Steps(5);
    // The point is marked as regular, so its scene name went into the regular pipeline, which is
    // loaded here.
    EXPECT_EQ(ActiveScene(), "Yard");
    // Ends the window's tie to the map, as in the car test, before this local object goes out of
    // scope.
    window.OnFinishGame();
}
