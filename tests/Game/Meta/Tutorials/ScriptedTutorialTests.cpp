/*
 * Plays the scripted tutorials against a small gameplay scene: one that adjusts hit points, one
 * that gates a quest on health, the first camp session and the aiming lesson.
 * ScriptedTutorialTest::Build registers the bootstrapper, the player and the hero roster in the
 * context before the scene starts, and tests then read results from the values they share with the
 * player. AimTutorialTest builds on it with a fake input and a wired Aim_Tutorial. That tutorial
 * changes global settings and time, so its fixture restores them after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/ConstructionScope.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/UI/ScreenView.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampHudView.h"
#include "Game/Meta/Quests/QuestSceneFixture.h"
#include "Engine/Core/Time.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Meta/Tutorials/Aim_Tutorial.h"
#include "Game/Meta/Tutorials/CampFirstSession_Tutorial.h"
#include "Game/Meta/Tutorials/CompleteLocationTaskByHeroHealtth.h"
#include "Game/Meta/Tutorials/EqualizeHeroHealth_Tutorial.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace {

using namespace QuestTesting;
using Corvel::Contexts::GameContextAPI;
using Engine::LogLevel;

// A gameplay scene with a player of hit points, the hero roster and a bootstrapper whose cycle
// the test runs.
class ScriptedTutorialTest : public QuestSceneTest {
protected:
    void Build(std::vector<std::shared_ptr<GlobalQuestConfig>> quests = {}) {
        BuildScene(std::move(quests));
        auto object = Engine::GameObject::Create("Bootstrapper");
        // Switched off before the component is added, so the bootstrapper is not added to a
        // running object. The cycle stays off until a test calls GameCycle().Start().
        object->SetActive(false);
        bootstrapper = object->AddComponent<Game::Core::GameBootstrapper>();
        GameContextAPI::AddGameBootstrapper(*context, bootstrapper);
        player = Engine::GameObject::Create("Player")->AddComponent<Corvel::Entities::SceneEntity>();
        // The player and the fixture share this variable: a test sets the health through
        // playerHealth and reads back there what a tutorial did to it.
        Corvel::Objects::LifeAPI::AddHitPoints(*player, playerHealth);
        GameContextAPI::AddPlayer(*context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(player));
        heroes = Engine::GameObject::Create("Heroes")->AddComponent<Game::Gameplay::HeroesController>();
        Corvel::Contexts::HeroesContextAPI::AddHeroesController(*context, heroes);
        // Comes last, so that whatever looks up the player, heroes or bootstrapper at scene start
        // finds them in the context.
        StartScene();
    }

    // The returned object is the one given to the roster, so a test sees a tutorial's changes
    // through it.
    std::shared_ptr<Game::Gameplay::HeroData> AddHero(const std::string& id, float hitPoints) {
        auto hero = std::make_shared<Game::Gameplay::HeroData>();
        hero->Id = id;
        hero->CommonStats->HitPoints->SetValue(hitPoints);
        heroes->AddHeroData(hero);
        return hero;
    }

    // Tests that do not set the health themselves count on this starting value of 80.
    std::shared_ptr<Corvel::Elements::ReactiveFloat> playerHealth = std::make_shared<Corvel::Elements::ReactiveFloat>(80.0f);
    std::shared_ptr<Corvel::Entities::SceneEntity> player;
    std::shared_ptr<Game::Core::GameBootstrapper> bootstrapper;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
};

TEST_F(ScriptedTutorialTest, TheEqualiserCapsOrSetsThePlayersOrAHerosHitPoints) {
    Build();
    auto lisa = AddHero("Lisa", 90.0f);
    // With manual set, the hero found by id is changed, otherwise the player. Without setMax the
    // value is capped, min(80, 50) = 50 and min(30, 50) = 30; with it the value is assigned, so 30
    // rises to 50. The last row tells the two modes apart for a hero: a cap of 100 would leave 90,
    // while assigning gives 100.
    const struct {
        bool manual, setMax;
        float before, max, playerAfter, heroAfter;
    } cases[] = {
        {false, false, 80.0f, 50.0f, 50.0f, 90.0f},   // capped
        {false, false, 30.0f, 50.0f, 30.0f, 90.0f},   // below the cap: unchanged
        {false, true, 30.0f, 50.0f, 50.0f, 90.0f},    // set exactly
        {true, false, 80.0f, 60.0f, 80.0f, 60.0f},    // the hero's data, not the player
        {true, true, 80.0f, 100.0f, 80.0f, 100.0f},
    };
    auto equaliser = Engine::GameObject::Create("Equaliser")->AddComponent<Game::Meta::EqualizeHeroHealth_Tutorial>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.manual << c.setMax << c.before << c.max);
        // Both values are reset for each row, since the previous row may have changed either of
        // them.
        playerHealth->SetValue(c.before);
        lisa->CommonStats->HitPoints->SetValue(90.0f);
        // A delay of 0 applies the change inside SetHealth, so no frame has to run before the
        // checks.
        equaliser->Setup("Lisa", c.manual, c.max, c.setMax, 0.0f);
        equaliser->SetHealth();
        EXPECT_EQ(playerHealth->Value(), c.playerAfter);
        EXPECT_EQ(lisa->CommonStats->HitPoints->Value(), c.heroAfter);
    }
}

TEST_F(ScriptedTutorialTest, TheEqualiserWaitsItsDelayAndLogsAMissingHero) {
    Build();
    auto equaliser = Engine::GameObject::Create("Equaliser")->AddComponent<Game::Meta::EqualizeHeroHealth_Tutorial>();
    equaliser->Setup("", false, 20.0f, true, 0.1f);
    equaliser->SetHealth();
    EXPECT_EQ(playerHealth->Value(), 80.0f);
    // Four steps make 0.08 s, short of the 0.1 s delay. Two more make 0.12 s, which is clearly
    // past it and so does not depend on rounding at exactly 0.1.
    Steps(4, 0.02f);
    EXPECT_EQ(playerHealth->Value(), 80.0f);
    Steps(2, 0.02f);
    EXPECT_EQ(playerHealth->Value(), 20.0f);

    // An unknown hero does not fall back to the player: the error is logged and the player's 80
    // stays.
    equaliser->Setup("Ghost", true, 20.0f, true, 0.0f);
    playerHealth->SetValue(80.0f);
    equaliser->SetHealth();
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Can't find hero with id: Ghost !"));
    EXPECT_EQ(playerHealth->Value(), 80.0f);
}

TEST_F(ScriptedTutorialTest, TheHealthGateJumpsTheQuestLineOnlyInPlayAndWithEnoughHealth) {
    // Second in the sub quest, so that a jump to it has to pass "walk". The gate receives this
    // config, not the running quest.
    auto target = Location("heal");
    Build({Global("G", {Sub("S", {Location("walk"), target})})});
    StartGame();
    Manager().StartGlobalQuest("G");
    auto gate = Engine::GameObject::Create("Gate")->AddComponent<Game::Meta::CompleteLocationTaskByHeroHealtth>();
    gate->Setup(target, 50.0f);

    // The next checks fail for one reason at a time: the cycle not started, the cycle paused, then
    // too little health. Each leaves "heal" untouched and the gate usable for the next try.
    gate->CheckHealth();  // the cycle is off
    EXPECT_EQ(LocationQuestOf("heal")->State(), QuestState::NotStarted);
    bootstrapper->GameCycle().Start();
    bootstrapper->GameCycle().Pause();
    gate->CheckHealth();
    EXPECT_EQ(LocationQuestOf("heal")->State(), QuestState::NotStarted);
    bootstrapper->GameCycle().Resume();
    // The limit is inclusive: 49.9 is refused and exactly 50 passes.
    playerHealth->SetValue(49.9f);
    gate->CheckHealth();
    EXPECT_EQ(LocationQuestOf("heal")->State(), QuestState::NotStarted);
    playerHealth->SetValue(50.0f);
    gate->CheckHealth();
    // The jump completes the step in front of the target and starts the target itself; it does not
    // complete it.
    EXPECT_EQ(LocationQuestOf("walk")->State(), QuestState::Completed);
    EXPECT_EQ(LocationQuestOf("heal")->State(), QuestState::Started);
}

TEST_F(ScriptedTutorialTest, TheFirstCampSessionOnlyShowsAndHidesScreensAndTheNavigation) {
    auto screen = Engine::GameObject::Create("Screen")->AddComponent<Game::Gameplay::ScreenView>();
    Build();
    auto screens = std::make_shared<Game::Gameplay::UIService>();
    // The screen was created at the top of the test, so it already exists when the service
    // collects screens.
    screens->FindScreens();
    GameContextAPI::AddUIService(*context, screens);
    // Declared outside the block because the camp is needed after the scope has ended; the scope
    // covers only its creation.
    std::shared_ptr<Game::Meta::CampContext> camp;
    {
        Engine::ConstructionScope scope;
        camp = Engine::GameObject::Create("Camp")->AddComponent<Game::Meta::CampContext>();
    }
    auto hud = Engine::GameObject::Create("CampHud")->AddComponent<Game::Meta::CampHudView>();
    auto navigation = Engine::GameObject::Create("Navigation")->AddComponent<Game::Meta::CampNavigationView>();
    hud->SetNavigationView(navigation);
    // The HUD is registered in the camp's own context, not in the gameplay context that holds the
    // UI service.
    Corvel::Contexts::CampContextAPI::AddCampHudView(*camp, hud);

    auto tutorial = Engine::GameObject::Create("Tutorial")->AddComponent<Game::Meta::CampFirstSession_Tutorial>();
    // Five steps, with -1 as the index before the first one. StartNextStep below therefore moves
    // it to 0.
    tutorial->Setup(5, -1);
    tutorial->OnStartGame();
    ASSERT_NE(tutorial->State(), nullptr);
    EXPECT_EQ(tutorial->State()->CurrentStepIndex(), -1);
    EXPECT_EQ(tutorial->State()->StepCount(), 5);

    // Hides both the screen and the navigation. Finishing the building part brings back the
    // navigation alone, and the screen has to wait for the first step.
    tutorial->StartTutorial();
    EXPECT_FALSE(screen->IsShow());
    EXPECT_FALSE(navigation->IsShow());
    tutorial->FinishBuildingTutorial();
    EXPECT_TRUE(navigation->IsShow());
    EXPECT_FALSE(screen->IsShow());
    tutorial->State()->StartNextStep();  // the first step's handler shows every screen
    EXPECT_TRUE(screen->IsShow());
    Step();
    EXPECT_EQ(tutorial->State()->CurrentStepIndex(), 0);  // nothing in the game moves it on
}

// Shoots whenever the test says so.
class FakeInput : public Game::Core::PlayerInputManager {
public:
    // Stays true until the test clears it, unlike a real press that lasts one frame. The check for
    // a single shot relies on this repeated press.
    bool GetShootDown() const override { return Shoot; }
    bool Shoot = false;
};

// Hands each test an aim tutorial that has already gone through OnStartGame, with the player's
// weapon off and its aim replaced.
class AimTutorialTest : public ScriptedTutorialTest {
protected:
    void SetUp() override {
        ScriptedTutorialTest::SetUp();
        Build();
        playerAim = Engine::GameObject::Create("PlayerAim")->Transform();
        gunAim = Engine::GameObject::Create("TutorialAim")->Transform();
        // A global setting, made before OnStartGame and put back to Auto in TearDown.
        Game::Settings::AimModeSettingsPresenter::SetAimMode(Game::Settings::AimMode::Manual);
        // The direction, aim and weapon flag must be on the player before OnStartGame, which swaps
        // the aim and clears the flag.
        Corvel::Objects::CoreAPI::AddRotateDirection(*player, direction);
        Corvel::Objects::WeaponAPI::AddGunAimTransform(*player, playerAim);
        Corvel::Objects::WeaponAPI::AddIsEnableWeapon(*player, weaponEnabled);
        input = Engine::GameObject::Create("Input")->AddComponent<FakeInput>();
        tip = Engine::GameObject::Create("Tip")->AddComponent<StartTutorialTip>();
        auto lineObject = Engine::GameObject::Create("Line");
        line = lineObject->AddComponent<Game::Gameplay::t_Line>();
        lineSprite = lineObject->AddComponent<Engine::Rendering::Renderer>();
        auto parent = Engine::GameObject::Create("Cutscene")->Transform();
        shot = Engine::GameObject::Create("ShotAnimation")->Transform();
        // Gives the animation a parent, so that a test can see the shot detach it.
        shot->SetParent(parent);
        tutorial = Engine::GameObject::Create("AimTutorial")->AddComponent<Aim_Tutorial>();
        tutorial->Wire({.PlayerInputManager = input, .AimingTip = tip, .AutoAimingTip = nullptr, .TutorialTips = {tip},
                        .GunAim = gunAim, .LineRenderer = line, .LineSprite = lineSprite, .ShootAnimation = shot});
        // A snapping turn and a firing window around a gun pointing up: z of a 90 degree turn is 0.707.
        tutorial->SetLimits(-1.0f, 1.0f, -1.0f, 1.0f, 0.6f, 0.8f, 1000.0f);
        tutorial->OnShootEvent().AddListener([this] { ++shots; });
        tutorial->OnStartGame();
    }
    void TearDown() override {
        Game::Settings::AimModeSettingsPresenter::SetAimMode(Game::Settings::AimMode::Auto);
        // A shot leaves the global time scale at 0.1 and the fixed step at 0.002. Without these
        // resets the tests that follow would run in slow motion.
        Engine::Time::SetTimeScale(1.0f);
        Engine::Time::SetFixedDeltaTime(0.02f);
        ScriptedTutorialTest::TearDown();
    }

    // Starts as the zero vector, which counts as no aim input and keeps the line hidden.
    std::shared_ptr<Corvel::Elements::ReactiveVariable<Engine::Vector3>> direction =
        std::make_shared<Corvel::Elements::ReactiveVariable<Engine::Vector3>>(Engine::Vector3{});
    std::shared_ptr<Engine::Transform> playerAim;
    std::shared_ptr<Engine::Transform> gunAim;
    std::shared_ptr<Corvel::Elements::ReactiveBool> weaponEnabled = std::make_shared<Corvel::Elements::ReactiveBool>(true);
    std::shared_ptr<FakeInput> input;
    std::shared_ptr<StartTutorialTip> tip;
    std::shared_ptr<Game::Gameplay::t_Line> line;
    std::shared_ptr<Engine::Rendering::Renderer> lineSprite;
    std::shared_ptr<Engine::Transform> shot;
    std::shared_ptr<Aim_Tutorial> tutorial;
    int shots = 0;
};

TEST_F(AimTutorialTest, AtGameStartItTakesControlAndLendsThePlayerItsOwnAim) {
    EXPECT_EQ(Corvel::Objects::WeaponAPI::GetGunAimTransform(*player), gunAim);
    EXPECT_FALSE(weaponEnabled->Value());
    // Gives back the weapon only. The player's own aim returns later, with the shot.
    tutorial->EnablePlayerControl();
    EXPECT_TRUE(weaponEnabled->Value());
}

TEST_F(AimTutorialTest, TheShotFiresOnlyInsideTheWindowAndOnlyWhenAllowed) {
    Step(0.02f);
    EXPECT_FALSE(lineSprite->Enabled());  // no aim input: the line is hidden
    direction->SetValue({1.0f, 0.0f, 0.0f});  // pointing sideways: outside the window
    // The trigger and the permission are both on here, so the angle alone holds the shot back.
    // Pointing along x is no turn, and its z of 0 lies outside 0.6..0.8. The next part reverses
    // this: the angle fits, but the permission is missing.
    input->Shoot = true;
    tutorial->SetCanShoot(true);
    Step(0.02f);
    EXPECT_TRUE(lineSprite->Enabled());
    EXPECT_EQ(shots, 0);
    direction->SetValue({0.0f, 1.0f, 0.0f});
    tutorial->SetCanShoot(false);
    Step(0.02f);
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(tip->IsShowed());

    // The tip is on screen before the shot, and the shot finishes it. IsShowed() means that a tip
    // is done, not that it is visible.
    tip->ShowTip();
    tutorial->SetCanShoot(true);
    Step(0.02f);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(tutorial->IsShoot());
    EXPECT_TRUE(tip->IsShowed());
    // One shot has several effects in the same frame: the player's aim comes back, the animation
    // leaves its parent, the line is hidden and time slows.
    EXPECT_EQ(Corvel::Objects::WeaponAPI::GetGunAimTransform(*player), playerAim);
    EXPECT_EQ(shot->Parent(), nullptr);
    EXPECT_FALSE(lineSprite->Enabled());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.1f);
    // The fixed step shrinks with the time scale, 0.02 * 0.1 = 0.002, which keeps their ratio
    // constant.
    EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), 0.002f);
    // The permission is given again and the trigger is still held, so only the tutorial's own
    // memory of the shot prevents a second one.
    tutorial->SetCanShoot(true);
    Steps(3, 0.02f);
    EXPECT_EQ(shots, 1);  // one shot only
}

TEST_F(AimTutorialTest, AfterTheShotTimeCrawlsForTwoSecondsThenReturnsLinearly) {
    direction->SetValue({0.0f, 1.0f, 0.0f});
    input->Shoot = true;
    tutorial->SetCanShoot(true);
    Step(0.02f);
    ASSERT_TRUE(tutorial->ChangesTime());
    // The scale follows the slow-motion time but never drops below 0.1, and the fixed step is 0.02
    // times the scale. At 0.25 that gives 0.25 and 0.005; at -0.5 the floor of 0.1 holds.
    const struct {
        float time, scale, fixedStep;
    } schedule[] = {
        {-1.75f, 0.1f, 0.002f}, {-1.5f, 0.1f, 0.002f}, {-0.5f, 0.1f, 0.002f}, {0.0f, 0.1f, 0.002f},
        {0.25f, 0.25f, 0.005f}, {0.5f, 0.5f, 0.01f},   {1.0f, 1.0f, 0.02f},
    };
    // The slow-motion clock starts at -2 with the shot: two seconds of crawl up to 0, then one
    // second of return up to 1.
    float previous = -2.0f;
    for (const auto& step : schedule) {
        SCOPED_TRACE(step.time);
        // The margin of 0.001 keeps a rounding error from adding a step. From -1.5 to -0.5 the
        // loop runs four times.
        while (previous < step.time - 0.001f) {
            // The clock gains the full 0.25 per step even while the time scale is 0.1, so the slow
            // motion does not stretch itself.
            Step(0.25f);
            previous += 0.25f;
        }
        EXPECT_FLOAT_EQ(tutorial->SlowMotionTime(), step.time);
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), step.scale);
        EXPECT_FLOAT_EQ(Engine::Time::FixedDeltaTime(), step.fixedStep);
    }
    EXPECT_FALSE(tutorial->ChangesTime());
    // Once the time has returned to normal the clock stops at 1 and does not run on.
    Step(0.25f);
    EXPECT_FLOAT_EQ(tutorial->SlowMotionTime(), 1.0f);
}

TEST_F(AimTutorialTest, TheDirectionIsKeptInsideTheAimLimits) {
    // The first four numbers are the lowest and highest x, then the lowest and highest y. A
    // direction outside them is moved to a corner instead of being clamped on one axis: too low a
    // y gives (highest x, lowest y), too small an x gives (lowest x, highest y).
    tutorial->SetLimits(0.2f, 0.9f, 0.1f, 0.8f, 0.0f, 1.0f, 1.0f);
    const struct {
        Engine::Vector2 in, out;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}},
        {{0.5f, 0.0f}, {0.9f, 0.1f}},  // below the lowest y
        {{0.1f, 0.5f}, {0.2f, 0.8f}},  // left of the smallest x
    };
    for (const auto& c : cases) {
        const Engine::Vector2 out = tutorial->LimitDirection(c.in);
        EXPECT_FLOAT_EQ(out.x, c.out.x);
        EXPECT_FLOAT_EQ(out.y, c.out.y);
    }
    // Here the order of the two rules shows. The x rule first turns (0.1, 0.6) into (0.2, 0.3);
    // that y is below 0.5, so the y rule then gives (0.9, 0.5). With the rules swapped the result
    // would be (0.2, 0.3).
    tutorial->SetLimits(0.2f, 0.9f, 0.5f, 0.3f, 0.0f, 1.0f, 1.0f);  // an upper y below the lower one
    const Engine::Vector2 out = tutorial->LimitDirection({0.1f, 0.6f});
    EXPECT_FLOAT_EQ(out.x, 0.9f);
    EXPECT_FLOAT_EQ(out.y, 0.5f);
}

} // namespace
