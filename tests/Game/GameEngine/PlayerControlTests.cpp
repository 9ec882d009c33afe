/*
 * Checks the static calls that take control from the player and give it back, and the starters
 * that launch a cutscene. The calls receive no context, so the fixture builds a scene in which
 * they can find the input handler, HUD, quest tracker and interactive controller. Tests then call
 * one side, look at the visible state, and call the other side. The camp navigation takes part
 * only after a camp context holding it exists.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/GameEngine/PlayerControl.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveController.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/Entity.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/GameStarters.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "Support/EngineTest.h"

using namespace Engine;

class PlayerControlTest : public EngineTesting::EngineTest {};

TEST_F(PlayerControlTest, TheOpeningCutsceneRunsOnlyWhenNoCheckPointWasReached)
{
    auto context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
    auto holder = GameObject::Create("CheckPoints");
    auto checkPoint = holder->AddComponent<Game::Gameplay::CheckPoints::CheckPoint>();
    auto checkPoints = holder->AddComponent<Game::Gameplay::CheckPoints::CheckPointsController>();
    // The list needs an entry so that index 0 below points at a real check point.
    checkPoints->CheckPoints = {checkPoint};
    Corvel::Contexts::GameContextAPI::AddCheckPointsController(*context, checkPoints);
    auto cutscene = GameObject::Create("Intro");
    // Starts inactive, so that ActiveSelf shows whether the launcher switched it on.
    cutscene->SetActive(false);
    auto launcher = GameObject::Create("Launcher")->AddComponent<Game::Core::LaunchCutsceneController>();
    launcher->SetStartCutscene(cutscene);

    // Index 0 means the first check point was reached: the cutscene stays off and nothing is
    // logged.
    checkPoints->SetupCheckPointIndex(0);
    launcher->OnStartGame();
    EXPECT_FALSE(cutscene->ActiveSelf());
    EXPECT_TRUE(log->Messages().empty());

    // Index -1 stands for no check point reached, the one case here in which the launcher
    // activates the object and logs its name.
    checkPoints->SetupCheckPointIndex(-1);
    launcher->OnStartGame();
    EXPECT_TRUE(cutscene->ActiveSelf());
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Start cutscene: Intro"}));
}

namespace {

// Keeps a flag and not a count: it shows which of Activate and Deactivate came last, not how often
// they were called.
struct CountingHandler : public virtual Game::Core::IInputHandler {
    std::shared_ptr<Engine::Input::InputActionAsset> InputActionAsset() const override { return nullptr; }
    void Activate() override { enabled = true; }
    void Deactivate() override { enabled = false; }
    bool enabled = false;
};

// A mission context with an input handler, a HUD with a pause button and a patron view, a quest
// tracker and the interactive controller; the camp is optional.
class FacadeTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        Corvel::Contexts::GameContextAPI::SetPlayerInputHandler(*context, handler);
        auto hudObject = GameObject::Create("Hud");
        // The object stays inactive while the view is added and given its parts, so that they are
        // in place when it is activated below.
        hudObject->SetActive(false);
        hud = hudObject->AddComponent<Game::Gameplay::HudView>();
        Game::Gameplay::HudView::Parts parts;
        // Each part is stored in the fixture as well as in parts, so the tests look at the same
        // views the HUD works on.
        parts.pauseButton = pause = GameObject::Create("Pause")->AddComponent<Modules::BaseUI::BaseUIView>();
        parts.patronView = patrons = GameObject::Create("Patrons")->AddComponent<Game::Gameplay::PatronView>();
        parts.abilityButton = ability = GameObject::Create("Ability")->AddComponent<Game::Gameplay::HeroAbilityView>();
        hud->SetParts(parts);
        hudObject->SetActive(true);
        Corvel::Contexts::GameContextAPI::AddHudView(*context, hud);
        tracker = GameObject::Create("Tracker")->AddComponent<Game::Meta::QuestTrackerView>();
        Corvel::Contexts::GameContextAPI::AddQuestTrackerView(*context, tracker);
        // Unlike the HUD and the tracker, it is not added to the context; PlayerControl reaches it
        // all the same, as the CanInteractive checks show.
        interactive = GameObject::Create("Interactive")->AddComponent<InteractiveController>();
        // The player is an entity without any values, held in a reactive variable as the context
        // expects.
        Corvel::Contexts::GameContextAPI::AddPlayer(
            *context, std::make_shared<Corvel::Elements::ReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>>(
                          std::make_shared<Corvel::Entities::Entity>()));
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    // Created with the fixture, before SetUp runs, because SetUp passes it to the context.
    std::shared_ptr<CountingHandler> handler = std::make_shared<CountingHandler>();
    std::shared_ptr<Game::Gameplay::HudView> hud;
    std::shared_ptr<Modules::BaseUI::BaseUIView> pause;
    std::shared_ptr<Game::Gameplay::PatronView> patrons;
    std::shared_ptr<Game::Gameplay::HeroAbilityView> ability;
    std::shared_ptr<Game::Meta::QuestTrackerView> tracker;
    std::shared_ptr<InteractiveController> interactive;
};

} // namespace

TEST_F(FacadeTest, ControlIsTakenAndGivenBackWithTheHudTrackerAndInteraction)
{
    using Game::GameEngine::PlayerControl;
    // Disabling comes first, so the checks after EnableControl prove that it restores what was
    // taken away.
    PlayerControl::DisableControl();
    EXPECT_FALSE(handler->enabled);
    EXPECT_FALSE(pause->IsShow());
    EXPECT_FALSE(tracker->IsShow());
    EXPECT_FALSE(interactive->CanInteractive());

    PlayerControl::EnableControl();
    EXPECT_TRUE(handler->enabled);
    EXPECT_TRUE(pause->IsShow());
    EXPECT_TRUE(tracker->IsShow());
    EXPECT_TRUE(interactive->CanInteractive());

    // The weapon: the shoot view hides, and comes back unlocked unless on desktop.
    PlayerControl::DisableWeapon();
    EXPECT_FALSE(patrons->IsShow());
    // The ability is locked together with the weapon, and EnableWeapon has to unlock it again.
    EXPECT_TRUE(ability->IsLocked());
    PlayerControl::EnableWeapon();
    EXPECT_TRUE(patrons->IsShow());
    EXPECT_FALSE(ability->IsLocked());
    EXPECT_TRUE(ability->IsShow());
    // Goes further than what is checked for DisableWeapon: the ability is both locked and hidden.
    PlayerControl::DisableAbility();
    EXPECT_TRUE(ability->IsLocked());
    EXPECT_FALSE(ability->IsShow());
}

TEST_F(FacadeTest, OnlyTheCampHasItsNavigationSwitched)
{
    using Game::GameEngine::PlayerControl;
    // The view exists in the scene but belongs to no context yet, so the first DisableControl must
    // leave it active.
    auto navigation = GameObject::Create("Navigation")->AddComponent<Game::Meta::CampNavigationView>();
    PlayerControl::DisableControl();
    EXPECT_TRUE(navigation->GameObject()->ActiveSelf()); // a mission: no camp context

    auto camp = GameObject::Create("CampContext")->AddComponent<Game::Meta::CampContext>();
    // From here the view can be found through the camp context, and the same two calls switch its
    // object off and on.
    Corvel::Contexts::CampContextAPI::AddCampNavigationView(*camp, navigation);
    PlayerControl::DisableControl();
    EXPECT_FALSE(navigation->GameObject()->ActiveSelf());
    PlayerControl::EnableControl();
    EXPECT_TRUE(navigation->GameObject()->ActiveSelf());
}

TEST_F(FacadeTest, TheCutsceneStarterTakesTheInputAndHidesTheHud)
{
    // The flag starts out false, so it is raised by hand; otherwise the check below would hold
    // even if the starter did nothing.
    handler->enabled = true;
    CutsceneGameStarter starter;
    starter.OnStartGame();
    EXPECT_FALSE(handler->enabled);
    EXPECT_FALSE(pause->IsShow());
}
