/*
 * Checks that the rating prompt stops the game while it is up and gives everything back when
 * hidden. The view is never told about the bootstrapper or the HUD by the test; both are
 * registered in the context, and showing the view has to reach them there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/LeaveRating/LeaveRatingView.h"
#include "Game/Meta/Quests/QuestSceneFixture.h"

namespace {

using Corvel::Contexts::GameContextAPI;

class LeaveRatingTest : public QuestTesting::QuestSceneTest {
protected:
    void SetUp() override {
        QuestSceneTest::SetUp();
        BuildScene({});
        auto object = Engine::GameObject::Create("Bootstrapper");
        // Comes before AddComponent so that the bootstrapper joins an inactive object; its game
        // cycle is started by hand at the end of SetUp.
        object->SetActive(false);
        bootstrapper = object->AddComponent<Game::Core::GameBootstrapper>();
        GameContextAPI::AddGameBootstrapper(*context, bootstrapper);
        hud = Engine::GameObject::Create("Hud")->AddComponent<Game::Gameplay::HudView>();
        pauseButton = Engine::GameObject::Create("PauseButton")->AddComponent<Modules::BaseUI::BaseUIView>();
        Game::Gameplay::HudView::Parts parts;
        // The pause button is the one part given to the HUD, so its visibility stands for that of
        // the HUD.
        parts.pauseButton = pauseButton;
        hud->SetParts(parts);
        GameContextAPI::AddHudView(*context, hud);
        auto viewObject = Engine::GameObject::Create("Rating");
        view = viewObject->AddComponent<Game::Meta::LeaveRatingView>();
        view->SetCanvasGroup(viewObject->AddComponent<Engine::UI::CanvasGroup>());
        view->SetScaleObject(viewObject->AddComponent<Engine::RectTransform>());
        StartScene();
        // The cycle must be running before a test shows the prompt, or there would be nothing to
        // pause and resume.
        bootstrapper->GameCycle().Start();
    }

    std::shared_ptr<Game::Core::GameBootstrapper> bootstrapper;
    std::shared_ptr<Game::Gameplay::HudView> hud;
    std::shared_ptr<Modules::BaseUI::BaseUIView> pauseButton;
    std::shared_ptr<Game::Meta::LeaveRatingView> view;
};

TEST_F(LeaveRatingTest, ThePromptPausesTheGameAndHidesTheHudUntilItIsHidden) {
    view->Show();
    EXPECT_TRUE(view->IsShow());
    EXPECT_TRUE(bootstrapper->GameCycle().IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(pauseButton->IsShow());

    view->Hide();
    // The game resumes as soon as Hide is called, without waiting for the fade.
    EXPECT_TRUE(bootstrapper->GameCycle().IsPlaying());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(Engine::Time::FixedDeltaTime(), 0.02f);
    EXPECT_TRUE(pauseButton->IsShow());
    // 60 steps of 0.02 make 1.2 seconds, enough for the fade to end and the view to count as
    // hidden.
    Steps(60, 0.02f);  // the fade out
    EXPECT_FALSE(view->IsShow());
}

} // namespace
