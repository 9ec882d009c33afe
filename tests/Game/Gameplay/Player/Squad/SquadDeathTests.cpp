/*
 * Checks how a mission reacts to losing its whole squad and to being paused. The first fixture
 * registers the lose screen, HUD, blur, tracker and input in the context, loads two heroes, then
 * starts the listener and the observer; killing both heroes brings the lose screen up, and its ad
 * button leads to a revive or an error. The second fixture clicks the pause screen's buttons and
 * reads the time scale and which screens are visible. The scene type, the revive flag and the time
 * scale are static, so each TearDown puts back what its tests may have changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Ads/AdsManager.h"
#include "Game/App/SceneLoader.h"
#include "Game/Gameplay/Player/Death/SquadDeathObserver.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/LoseView.h"
#include "Game/Gameplay/Player/UI/LoseViewListener.h"
#include "Game/Gameplay/Player/UI/LoseViewPresenter.h"
#include "Game/Gameplay/Player/UI/PauseView.h"
#include "Game/Gameplay/Player/UI/PauseViewPresenter.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/Meta/Quests/QuestTrackerView.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Engine/UI/CanvasGroup.h"
#include "Modules/BaseUI/FadeScaleUIView.h"
#include "SquadFixture.h"

using namespace Engine;
using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::LifeAPI;
using Game::Gameplay::HeroesId;
using Game::Gameplay::LoseViewPresenter;
using Game::Gameplay::Squad;
using Modules::BaseUI::SimpleTextButton;

namespace {

// A mission whose squad is Roman and Lisa, with the lose screen, its presenter and listener, the
// death observer, the blur, the HUD, the quest tracker and the input handler in the context.
class SquadDeathTest : public SquadTesting::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        // The ad test expects its first click to find no manager, so one left by an earlier test
        // has to go.
        Game::Ads::AdsManager::Destroy(true);
        // The scene type decides the caption of the action button: with this value it reads "Go to
        // the camp", with Evacuation "Go to main menu".
        App::SceneLoader::ChangeSceneType(3);
        auto loseObject = GameObject::Create("Lose");
        // Starts inactive, and the fixture does not activate it, so a visible lose screen is the
        // presenter's doing.
        loseObject->SetActive(false);
        loseView = loseObject->AddComponent<Game::Gameplay::LoseView>();
        Game::Gameplay::LoseView::Parts parts;
        parts.heroesView = GameObject::Create("Heroes")->AddComponent<Game::Meta::PostCombatHeroesView>();
        auto portrait = std::make_shared<ObjectTemplate>();
        // Template for a single portrait; the heroes view makes one from it for each squad hero,
        // which a test counts.
        portrait->SetRoot(Json::parse(R"({"name": "Hero", "components": [{"$type": "Game::Meta::PostCombatHeroView"}]})"));
        parts.heroesView->Wire(parts.heroesView->Transform(), portrait);
        parts.actionButton = TextButton("Action", actionText);
        parts.adsButton = TextButton("Ads", adsText);
        parts.adErrorView = GameObject::Create("AdError")->AddComponent<Modules::BaseUI::BaseUIView>();
        parts.adErrorView->Hide();
        parts.adErrorText = GameObject::Create("AdErrorText")->AddComponent<UI::Text>();
        loseView->SetParts(parts);
        auto blurObject = GameObject::Create("Blur");
        blurImage = blurObject->AddComponent<UI::Image>();
        blur = blurObject->AddComponent<BlurForImageUIView>();
        blur->SetImage(blurImage);
        blur->Hide();
        hud = GameObject::Create("Hud")->AddComponent<Game::Gameplay::HudView>();
        auto canvasObject = GameObject::Create("HudButtons");
        // Added first because the cast further down needs the object's transform to be a
        // RectTransform; otherwise it would yield null and the view would have nothing to scale.
        canvasObject->AddComponent<RectTransform>();
        hudCanvas = canvasObject->AddComponent<Modules::BaseUI::FadeScaleUIView>();
        hudCanvas->SetCanvasGroup(canvasObject->AddComponent<UI::CanvasGroup>());
        hudCanvas->SetScaleObject(std::dynamic_pointer_cast<RectTransform>(canvasObject->Transform()));
        Game::Gameplay::HudView::Parts hudParts;
        hudParts.mainCanvasButtons = hudCanvas;
        hud->SetParts(hudParts);
        tracker = GameObject::Create("Tracker")->AddComponent<Game::Meta::QuestTrackerView>();
        input = std::make_shared<Game::Core::PlayerInputHandler>();
        // Switched on here so that finding it disabled after the last death proves a change.
        input->Activate();

        presenter->SetLoseView(loseView);
        GameContextAPI::AddLoseView(*context, loseView);
        GameContextAPI::AddLoseViewPresenter(*context, presenter);
        GameContextAPI::AddGeneralBlur(*context, blur);
        GameContextAPI::AddHudView(*context, hud);
        GameContextAPI::AddQuestTrackerView(*context, tracker);
        GameContextAPI::AddPlayerInputHandler(*context, input);
        Load({Record(HeroesId::Roman, 0), Record(HeroesId::Lisa, 1)});
        // Started last, once the context holds the views and the presenter and the squad has its
        // two heroes.
        listener.OnStartGame();
        observer.OnStartGame();
    }
    // Stops the observer and listener before the base fixture is torn down. A revive flag left set
    // would take the ad button away from the lose screen of the next test.
    void TearDown() override {
        observer.OnFinishGame();
        listener.OnFinishGame();
        Squad::s_IsRevive = false;
        App::SceneLoader::ChangeSceneType(0);
        SquadTest::TearDown();
    }

    // Returns the button and passes its text element back through the reference, so that a test
    // can read the caption the presenter writes.
    static std::shared_ptr<SimpleTextButton> TextButton(const std::string& name, std::shared_ptr<UI::Text>& text) {
        auto object = GameObject::Create(name);
        auto button = object->AddComponent<SimpleTextButton>();
        text = object->AddComponent<UI::Text>();
        button->SetTextElement(text);
        return button;
    }
    // Fits a squad of two living heroes. Both kills aim at slot 0 because the survivor moves
    // there.
    void KillSquad() {
        Kill(Slot(0)->Hero); // Lisa takes over
        Kill(Slot(0)->Hero); // nobody left
    }
    bool Shown(const std::shared_ptr<Modules::BaseUI::BaseUIView>& view) const { return view->IsShow(); }
    // The blur fades its picture in and out.
    float BlurAlpha() const { return blurImage->Color().a; }

    std::shared_ptr<Game::Gameplay::LoseView> loseView;
    // Shared rather than a plain member, so that a test can release it while an ad is still
    // pending.
    std::shared_ptr<LoseViewPresenter> presenter = std::make_shared<LoseViewPresenter>();
    std::shared_ptr<BlurForImageUIView> blur;
    std::shared_ptr<UI::Image> blurImage;
    std::shared_ptr<Game::Gameplay::HudView> hud;
    std::shared_ptr<Modules::BaseUI::FadeScaleUIView> hudCanvas;
    std::shared_ptr<Game::Meta::QuestTrackerView> tracker;
    std::shared_ptr<Game::Core::PlayerInputHandler> input;
    std::shared_ptr<UI::Text> actionText, adsText;
    Game::Gameplay::LoseViewListener listener;
    Game::Gameplay::SquadDeathObserver observer;
};

} // namespace

TEST_F(SquadDeathTest, TheLastHeroDeathShowsTheLoseScreenAndTakesTheControlsAway)
{
    Kill(Slot(0)->Hero);
    EXPECT_FALSE(Shown(loseView)); // Lisa is still alive
    Kill(Slot(0)->Hero);

    EXPECT_TRUE(Shown(loseView));
    // Gives the fade time to finish; 0.8 is the alpha at which the blur comes to rest.
    Steps(60);
    EXPECT_FLOAT_EQ(BlurAlpha(), 0.8f);
    EXPECT_EQ(loseView->HeroesView()->HeroViews().size(), 2u); // a portrait per squad hero
    EXPECT_EQ(actionText->GetText(), "Go to the camp");
    EXPECT_TRUE(Shown(loseView->AdsButton()));
    EXPECT_FALSE(input->IsEnabled());
    EXPECT_FALSE(Shown(hudCanvas));
    EXPECT_FALSE(Shown(tracker));

    log->Clear();
    loseView->ActionButton()->Click();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "On action button clicked"));
}

TEST_F(SquadDeathTest, OnTheFirstGameSceneTheLeaveButtonGoesToTheMainMenu)
{
    App::SceneLoader::ChangeSceneType(static_cast<int>(App::SceneType::Evacuation));
    // Called directly, without any death. The caption follows the scene type set just above, so it
    // is chosen when the screen is shown and not during SetUp.
    presenter->ShowLoseView();
    EXPECT_EQ(actionText->GetText(), "Go to main menu");
}

TEST_F(SquadDeathTest, AdsForARevive)
{
    KillSquad();
    // No ads manager: the request cannot start.
    loseView->AdsButton()->Click();
    EXPECT_EQ(loseView->AdErrorText()->GetText(), "Ad result: ERROR");
    EXPECT_TRUE(Shown(loseView->AdErrorView()));

    // The simulated manager: OK at once, a failure one second later; the squad stays dead.
    loseView->AdErrorView()->Hide();
    GameObject::Create("Ads")->AddComponent<Game::Ads::AdsManager>();
    log->Clear();
    loseView->AdsButton()->Click();
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Show ads for revive"));
    EXPECT_EQ(loseView->AdErrorText()->GetText(), "Ad result: OK");
    EXPECT_FALSE(Shown(loseView->AdErrorView()));
    // Enough steps to pass the one second after which the simulated manager reports its failure.
    Steps(52);
    EXPECT_TRUE(Shown(loseView->AdErrorView()));
    EXPECT_TRUE(Shown(loseView));
    EXPECT_TRUE(LifeAPI::GetIsDead(*Slot(0)->Hero)->Value());

    // A manager that reports success: half the hit points back for every hero, the screen away,
    // the controls back, and no second offer in this run.
    presenter->FinishShowRewarded(true);
    for (int i : {0, 1}) EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*Slot(i)->Hero)->Value(), 50.0f);
    EXPECT_FALSE(Shown(loseView));
    // Time for the blur to fade from 0.8 back to 0.
    Steps(30);
    EXPECT_FLOAT_EQ(BlurAlpha(), 0.0f);
    EXPECT_FALSE(Shown(loseView->AdsButton()));
    EXPECT_TRUE(input->IsEnabled());
    EXPECT_TRUE(Shown(hudCanvas));
    EXPECT_TRUE(Shown(tracker));
    // This flag outlives the lose screen: at the second defeat below the screen returns without
    // its ad button.
    EXPECT_TRUE(Squad::s_IsRevive);

    LifeAPI::GetHitPoints(*Slot(0)->Hero)->SetValue(0.0f);
    KillSquad();
    EXPECT_TRUE(Shown(loseView));
    EXPECT_FALSE(Shown(loseView->AdsButton()));
}

TEST_F(SquadDeathTest, AnAdAnsweringAfterThePresenterIsGoneCallsNothing)
{
    KillSquad();
    GameObject::Create("Ads")->AddComponent<Game::Ads::AdsManager>();
    loseView->AdsButton()->Click();
    // The context, the listener and the fixture each let go of the presenter while the answer is
    // still pending. TearDown calls OnFinishGame on the listener again, so that method has to bear
    // a second call.
    GameContextAPI::DelLoseViewPresenter(*context);
    listener.OnFinishGame();
    presenter.reset();
    // The same 52 steps bring the error view up in the test above; here it stays hidden because no
    // presenter is left to show it.
    Steps(52);
    EXPECT_FALSE(Shown(loseView->AdErrorView()));
}

namespace {

// Needs no squad: a context with a bootstrapper, the pause screen and a HUD screen is enough for
// the presenter under test.
class PauseTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = GameObject::Create("GameContext")->AddComponent<Game::Core::Player::GameContext>();
        bootstrapper = GameObject::Create("Bootstrapper")->AddComponent<Game::Core::GameBootstrapper>();
        bootstrapper->SetSceneContext(context);
        auto pauseObject = GameObject::Create("Pause");
        pauseObject->AddComponent<RectTransform>();
        pause = pauseObject->AddComponent<Game::Gameplay::PauseView>();
        Game::Gameplay::PauseView::Parts parts;
        parts.pauseButton = Button("PauseButton");
        parts.continueButton = Button("Continue");
        parts.loadMainMenuButton = Button("Menu");
        auto content = GameObject::Create("Content");
        parts.content = content->AddComponent<RectTransform>();
        // Inactive at first, so the content becoming active is the work of the pause click.
        content->SetActive(false);
        pause->SetParts(parts);
        // A second screen beside the pause view, there to prove that pausing hides the others and
        // continuing brings them back.
        hud = GameObject::Create("Hud")->AddComponent<Game::Gameplay::ScreenView>();
        hud->SetScreenType(Game::Gameplay::ScreenType::GameHUD);
        screens = std::make_shared<Game::Gameplay::UIService>();
        // Runs after both screens exist, so that the service can find them.
        screens->FindScreens();
        GameContextAPI::AddGameBootstrapper(*context, bootstrapper);
        GameContextAPI::AddPauseView(*context, pause);
        GameContextAPI::AddUIService(*context, screens);
        // Comes after the context is filled, since Init gets the context as its one source for the
        // view, the screens and the bootstrapper.
        presenter.Init(*context);
    }
    // Dispose may already have run inside a test, so it has to stand a second call. The time scale
    // is reset because a test that ends paused would leave the next one with time stopped.
    void TearDown() override {
        presenter.Dispose(*context);
        Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }
    static std::shared_ptr<Modules::BaseUI::SimpleButton> Button(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Modules::BaseUI::SimpleButton>();
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Game::Core::GameBootstrapper> bootstrapper;
    std::shared_ptr<Game::Gameplay::PauseView> pause;
    std::shared_ptr<Game::Gameplay::ScreenView> hud;
    std::shared_ptr<Game::Gameplay::UIService> screens;
    Game::Gameplay::PauseViewPresenter presenter;
};

} // namespace

TEST_F(PauseTest, PauseThenContinue)
{
    pause->PauseButton()->Click();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_TRUE(pause->Content()->GameObject()->ActiveSelf());
    EXPECT_FALSE(pause->PauseButton()->IsShow());
    EXPECT_TRUE(pause->IsShow());
    EXPECT_FALSE(hud->IsShow()); // only the pause screen

    pause->ContinueButton()->Click();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // The fixed step is static like the time scale, so resuming has to leave it at its normal
    // value too.
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
    EXPECT_TRUE(hud->IsShow());
    EXPECT_FALSE(pause->Content()->GameObject()->ActiveSelf());
    EXPECT_TRUE(pause->PauseButton()->IsShow());
}

TEST_F(PauseTest, TheMainMenuButtonResumesTimeFirst)
{
    // Time is stopped first, so the scale of 1 after the menu click shows that leaving resumes it.
    // The scale is global and would otherwise stay at 0 in the next scene.
    pause->PauseButton()->Click();
    pause->LoadMainMenuButton()->Click(); // no app context here: nothing loads
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // With the presenter detached, a click on the pause button no longer reaches it and the scale
    // stays at 1.
    presenter.Dispose(*context);
    pause->PauseButton()->Click();
    EXPECT_EQ(Time::TimeScale(), 1.0f); // no longer followed
}
