/*
 * Runs the post-combat flow against real objects: gains are recorded from the player's inventory
 * between game start and game finish, and a result screen shows the location, the squad's health
 * and the carried items. The fixture puts the inventory into the context first, then builds the
 * screen from a JSON template and takes the system and the view from that one object. Tests drive
 * the system and read the outcome back from the UI components, which they look up by object name.
 * The last test adds an app context with a loader, so that a click on the camp button can be
 * counted as a scene load.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/App/AppContext.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadSceneService.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/SquadHero.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/TestItems.h"
#include "Game/Meta/PostCombat/PostCombatScreen.h"
#include "Game/Meta/PostCombat/PostCombatSystem.h"
#include "Game/Meta/PostCombat/PostCombatView.h"
#include "Game/Meta/PostCombat/ShineHealthProgressBarObserver.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Support/EngineTest.h"

using namespace Game::Meta;
using Corvel::Contexts::AppContextAPI;
using Corvel::Contexts::GameContextAPI;
using InventoryTesting::Describe;
using InventoryTesting::MakeItem;
using InventoryTesting::MakeStack;

namespace {


// Searches depth first and returns the first match, so a name deep under the first child wins over
// the same name on the second child. The root's own name is not compared. The result is null when
// nothing matches, and the tests use it without a check, so the names they pass must exist in the
// template.
std::shared_ptr<Engine::GameObject> Find(const std::shared_ptr<Engine::GameObject>& root, const std::string& name) {
    for (const auto& child : root->Transform()->Children()) {
        if (child->Name() == name) return child;
        if (auto found = Find(child, name)) return found;
    }
    return nullptr;
}

class PostCombatTest : public EngineTesting::EngineTest {
protected:
    // The order matters for the pointers: the screen must exist before its system and view can be
    // fetched, and the system must be fetched before it is added to the context. If the assertion
    // fails, the test body does not run, so tests may use the screen without a null check.
    void SetUp() override {
        EngineTest::SetUp();
        context = Engine::GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        inventory = InventoryTesting::MakeInventory();
        GameContextAPI::AddInventory(*context, inventory);
        Engine::ObjectTemplate screenTemplate;
        screenTemplate.SetRoot(Engine::Json::parse(PostCombatTesting::SCREEN));
        screen = screenTemplate.Instantiate();
        ASSERT_NE(screen, nullptr);
        // Tests begin with the screen down. The camp button test clicks in this state and expects
        // no load.
        screen->SetActive(false);
        system = screen->GetComponent<PostCombatSystem>();
        view = screen->GetComponent<PostCombatView>();
        GameContextAPI::AddPostCombatSystem(*context, system);
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    InventoryPtr inventory;
    std::shared_ptr<Engine::GameObject> screen;
    std::shared_ptr<PostCombatSystem> system;
    std::shared_ptr<PostCombatView> view;
};

} // namespace

// Ammo goes from 5 to 8 and then down to 2, yet its record stays at 3: the growth counts, while
// the carried five and the removed six do not. The item added after the finish is missing from the
// record because recording has ended.
TEST_F(PostCombatTest, TheMissionRecordsGainsOnlyWhileItRuns) {
    inventory->AddItems(MakeStack("ammo", 100, 5), 1); // carried in: not a gain
    system->OnStartGame();
    inventory->AddItems(MakeStack("bandage", 10, 4), 1); // a new stack of four counts one unit
    inventory->AddItems(MakeStack("ammo", 100, 3), 1);   // a grown stack counts the difference
    inventory->AddItems(MakeItem("scope"), 1);
    inventory->RemovePrototypeItems(MakeStack("ammo", 100), 6); // losses are not recorded
    system->OnFinishGame();
    inventory->AddItems(MakeItem("late"), 1);

    EXPECT_EQ(Describe(*system->PostCombatInventory()), "bandage:1 ammo:3 scope");
    EXPECT_FALSE(system->IsObserving());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Info, "Add one item bandage count = 1"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Info, "Add repeat item ammo count = 3"));
}

// Finishing without a start must leave nothing listening, otherwise the item added afterwards
// would turn up in the record.
TEST_F(PostCombatTest, AMissionNeverStartedStartsAndStopsItsRecordingAtTheEnd) {
    system->OnFinishGame();
    inventory->AddItems(MakeItem("late"), 1);
    EXPECT_FALSE(system->IsObserving());
    EXPECT_FALSE(system->PostCombatInventory()->HasItems());
}

// No mission is started here, so the cards can't come from recorded gains; they show what the
// inventory holds when the screen opens.
TEST_F(PostCombatTest, TheResultScreenShowsTheLocationTheSquadsHealthAndTheCarriedItems) {
    ASSERT_TRUE(Engine::Localization::Instance().LoadText(R"({"Languages": ["English"], "Texts": {
        "Location.Gas": {"English": "Gas station"}, "Location.Gas_Description": {"English": "Fuel and trouble"}}})", "test"));
    auto configs = std::make_shared<Game::Gameplay::GameConfigService>();
    configs->HeroPrefabConfigs = std::make_shared<Game::Gameplay::HeroPrefabConfigs>();
    auto roman = std::make_shared<Game::Gameplay::HeroPrefabConfig>();
    roman->Avatars.Squared = std::make_shared<Engine::Sprite>();
    // Only Roman gets a prefab config with an avatar. Lisa has none, which is why her card is
    // expected without an icon below.
    configs->HeroPrefabConfigs->HeroConfigs()["Roman_UpgradesList"] = roman;
    GameContextAPI::AddGameConfigService(*context, configs);
    // Builds an entity with the given hit points out of a maximum of 200, so 150 gives a bar value
    // of 150 / 200 = 0.75.
    auto hero = [](float hitPoints) {
        auto entity = Engine::GameObject::Create("Hero")->AddComponent<Corvel::Entities::SceneEntity>();
        Corvel::Objects::LifeAPI::AddHitPoints(*entity, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(hitPoints));
        Corvel::Objects::LifeAPI::AddMaxHitPoints(*entity, std::make_shared<Corvel::Elements::ReactiveVariable<float>>(200.0f));
        return entity;
    };
    inventory->AddItems(MakeStack("ammo", 100, 12), 1);
    inventory->AddItems(MakeItem("scope"), 1);

    system->ShowCompleteView();

    EXPECT_TRUE(view->IsShow());
    EXPECT_EQ(Find(screen, "Title")->GetComponent<Engine::UI::Text>()->GetText(), "Gas station");
    EXPECT_EQ(Find(screen, "About")->GetComponent<Engine::UI::Text>()->GetText(), "Fuel and trouble");
    const auto& cards = view->InventoryViewPresenter()->ItemViews();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->Item()->Id(), "ammo");
    EXPECT_EQ(Find(cards[0]->GameObject(), "Count")->GetComponent<Engine::UI::Text>()->GetText(), "12");
    // The scope was made as a plain item, not a stack, and its card leaves the count blank instead
    // of showing 1.
    EXPECT_EQ(Find(cards[1]->GameObject(), "Count")->GetComponent<Engine::UI::Text>()->GetText(), "");

    // The squad's slots; an empty one gets no view.
    auto heroesView = screen->GetComponentInChildren<PostCombatHeroesView>();
    EXPECT_TRUE(heroesView->HeroViews().empty()); // no squad in this scene
    using Game::Gameplay::SquadHero;
    // Four slots go in and two views come out: the slot with an empty id and no entity and the
    // null slot are both skipped, and the order of the rest is kept.
    heroesView->ShowHeroes({std::make_shared<SquadHero>("Roman_UpgradesList", hero(150.0f)), std::make_shared<SquadHero>("", nullptr),
                            std::make_shared<SquadHero>("Lisa_UpgradesList", hero(0.0f)), nullptr});
    const auto& heroes = heroesView->HeroViews();
    ASSERT_EQ(heroes.size(), 2u);
    struct Expected {
        float progress;
        Engine::Color color;
        bool fillDrawn;
        bool hasIcon;
    };
    // One row per view, in slot order. At zero hit points the bar is at 0, the colour changes to
    // the dead one and the fill image is disabled.
    const Expected expected[] = {{0.75f, PostCombatHeroesView::ALIVE_COLOR, true, true}, {0.0f, PostCombatHeroesView::DEAD_COLOR, false, false}};
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        SCOPED_TRACE(i);
        const auto object = heroes[i]->GameObject();
        EXPECT_FLOAT_EQ(Find(object, "Bar")->GetComponent<Engine::UI::Slider>()->Value(), expected[i].progress);
        const auto fill = Find(object, "Fill")->GetComponent<Engine::UI::Image>();
        EXPECT_EQ(fill->Color(), expected[i].color);
        EXPECT_EQ(Find(object, "Shine")->GetComponent<Engine::UI::Image>()->Color(), expected[i].color);
        EXPECT_EQ(fill->Enabled(), expected[i].fillDrawn);
        EXPECT_EQ(Find(object, "Icon")->GetComponent<Engine::UI::Image>()->Sprite() != nullptr, expected[i].hasIcon);
    }

    // Shown again, the lists are rebuilt rather than appended to.
    system->ShowCompleteView();
    EXPECT_EQ(view->InventoryViewPresenter()->ItemViews().size(), 2u);
    EXPECT_TRUE(heroesView->HeroViews().empty()); // rebuilt from the (missing) squad
}

// Checks the button before, during and after the screen is up; only the middle click may load.
TEST_F(PostCombatTest, TheCampButtonLoadsTheCampHubAtTimeScaleOneWhileTheScreenIsUp) {
    auto app = Engine::GameObject::Create("App");
    auto appContext = app->AddComponent<App::AppContext>();
    auto loader = app->AddComponent<App::AppLoader>();
    loader->SetAutoRun(false);
    AppContextAPI::AddAppLoader(*appContext, loader);
    auto service = Engine::JsonSerializer::Read<App::LoadSceneService>(Engine::Json::parse(R"({"$type": "App::LoadSceneService",
        "loadCampHubPipeline": {"$type": "App::LoadingPipeline", "LoadingTasks": []}})"), "service");
    ASSERT_NE(service, nullptr);
    AppContextAPI::AddLoadSceneService(*appContext, service);
    appContext->AddSystem(service);
    Step();
    int loads = 0;
    // Subscribed after the step, so the counter sees only loads raised from here on.
    loader->OnLoadingScreenUsed.Subscribe(Engine::Action<>([&loads] { ++loads; }));
    auto campButton = Find(screen, "Camp")->GetComponent<Engine::UI::Button>();

    campButton->Click(); // the screen is not up: nothing
    EXPECT_EQ(loads, 0);

    system->ShowCompleteView();
    // Time is stopped first, so the value of 1 checked below can only come from the click.
    Engine::Time::SetTimeScale(0.0f);
    campButton->Click();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    system->HideCompletedView();
    EXPECT_FALSE(view->IsShow());
    campButton->Click();
    EXPECT_EQ(loads, 1);
}
