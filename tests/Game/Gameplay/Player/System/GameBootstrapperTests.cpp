/*
 * Builds a small gameplay scene and follows its root through the game cycle from OFF to PLAY,
 * PAUSE and FINISH. Without an app context the first step starts play; with one, the start waits
 * for the continue button of the loading screen. A journal filled by a start listener shows
 * whether and how often the start was announced, and engine time and the log show the side
 * effects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Screen.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadingScreen.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Core/GameConstants.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Modules/Gameplay/GameCycleListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Game::Core::GameBootstrapper;
using Modules::Gameplay::GameState;

namespace {

// Writes one entry for each start, so the journal's size also reveals a second start. It refers to
// the fixture's journal and must not outlive it.
struct StartJournal : public virtual Modules::Gameplay::IGameStartListener {
    explicit StartJournal(std::vector<std::string>& journal) : journal(journal) {}
    void OnStartGame() override { journal.push_back("started"); }
    std::vector<std::string>& journal;
};

class GameBootstrapperTest : public EngineTesting::EngineTest {
protected:
    // A gameplay scene: its context, a listener component (on an inactive object, which the
    // automatic subscription finds as well) and the root, created last as scene loads do.
    std::shared_ptr<GameBootstrapper> MakeScene() {
        auto contextObject = GameObject::Create("GameContext");
        context = contextObject->AddComponent<Game::Core::Player::GameContext>(); // installs itself
        auto listenerObject = GameObject::Create("Listeners");
        listenerObject->SetActive(false);
        listenerObject->AddComponent<Modules::Gameplay::GameCycleListener>()->SetListeners(
            std::vector<std::shared_ptr<Modules::Gameplay::IGameListener>>{std::make_shared<StartJournal>(journal)});
        // The scope is open from before the root is added until the function returns, so the scene
        // context is already set when it closes.
        ConstructionScope scope;
        auto root = GameObject::Create("GameBootstrapper")->AddComponent<GameBootstrapper>();
        root->SetSceneContext(context);
        return root;
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(GameBootstrapperTest, WithoutTheAppPlayStartsAtOnceAndTheSceneIsReset)
{
    // Both flags are set to true first, so that the reset made by the new scene can be seen.
    Game::Core::GameConstants::s_IsGodMode = true;
    Game::Core::PlayerInputManager::IsDesktop = true;
    // A ratio of 90 to 1 is 90 frames a second, which the root takes over as the target frame rate
    // below.
    Rendering::Screen::SetRefreshRateRatio({90, 1});
    auto root = MakeScene();
    EXPECT_FALSE(Game::Core::GameConstants::s_IsGodMode);
    EXPECT_FALSE(Game::Core::PlayerInputManager::IsDesktop);
    EXPECT_EQ(Time::TargetFrameRate(), 90);
    EXPECT_TRUE(context->IsInstalled());
    EXPECT_EQ(Corvel::Contexts::GameContextAPI::GetGameBootstrapper(*context), root);
    // Creating the root does not start the game. That happens in the first step.
    EXPECT_EQ(root->GameCycle().State(), GameState::OFF);

    float ticked = 0.0f;
    root->GameCycle().OnTick.Subscribe([&](float dt) { ticked += dt; });
    Step(0.05f);
    EXPECT_EQ(root->GameCycle().State(), GameState::PLAY);
    EXPECT_EQ(journal, (std::vector<std::string>{"started"}));
    // The step that starts the game also ticks it, so its 0.05 seconds are not lost.
    EXPECT_FLOAT_EQ(ticked, 0.05f);
    ASSERT_FALSE(log->Messages().empty());
    EXPECT_EQ(log->Messages()[0], "Start game"); // then the save, which finds no app to save

    log->Clear();
    DestroyImmediate(root->GameObject());
    // The shared pointer keeps the component readable after its object is destroyed, and
    // destroying it has finished the cycle.
    EXPECT_EQ(root->GameCycle().State(), GameState::FINISH);
    EXPECT_TRUE(log->Messages().empty()); // no app: no save loaders to clear
}

TEST_F(GameBootstrapperTest, PauseAndResumeFreezeAndRestartTheEngineTime)
{
    auto root = MakeScene();
    root->SetCustomFrameRate(true, 60);
    Step();
    root->ResumeGame(); // without a pause: the state stays, the time is set anyway
    EXPECT_EQ(root->GameCycle().State(), GameState::PLAY);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
    root->PauseGame();
    // A second pause changes nothing, and one resume is enough to leave the paused state.
    root->PauseGame();
    EXPECT_EQ(root->GameCycle().State(), GameState::PAUSE);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.0f);
    // A scale other than 0 and 1 shows that resuming sets the time scale to 1 and does not bring
    // back whatever was there.
    Time::SetTimeScale(0.5f);
    root->ResumeGame();
    EXPECT_EQ(root->GameCycle().State(), GameState::PLAY);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
    root->FinishGame();
    EXPECT_EQ(root->GameCycle().State(), GameState::FINISH);
}

TEST_F(GameBootstrapperTest, WithTheAppNothingRunsUntilTheLoadingScreenIsDismissed)
{
    // The app context with its loading screen and a continue button.
    auto appObject = GameObject::Create("AppContext");
    auto app = appObject->AddComponent<App::AppContext>();
    app->SetControlState(false);
    // Installed by hand, so the context is ready to take the loading screen.
    app->Install();
    auto buttonObject = GameObject::Create("Continue");
    auto button = buttonObject->AddComponent<Modules::BaseUI::SimpleButton>();
    auto screenObject = GameObject::Create("LoadingScreen");
    auto screen = screenObject->AddComponent<App::LoadingScreen>();
    screen->SetContinueButton(button);
    // Must be registered before MakeScene, because its presence decides whether the root starts at
    // once or waits.
    app->AddValue(Corvel::Contexts::AppContextAPI::LoadingScreen, screen);

    auto root = MakeScene();
    EXPECT_EQ(context->Parent(), app); // hangs under the app context
    // Without the app a single step would have started play, so three steps without a start show
    // that the root is waiting.
    Steps(3);
    EXPECT_EQ(root->GameCycle().State(), GameState::OFF);
    EXPECT_TRUE(journal.empty());

    button->Click();
    // No step lies between the click and this check: the click itself starts the game.
    EXPECT_EQ(root->GameCycle().State(), GameState::PLAY);
    EXPECT_EQ(journal, (std::vector<std::string>{"started"}));

    log->Clear();
    DestroyImmediate(root->GameObject());
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Clear save loaders"}));
    button->Click(); // unsubscribed: nothing starts again
    EXPECT_EQ(journal.size(), 1u);
}
