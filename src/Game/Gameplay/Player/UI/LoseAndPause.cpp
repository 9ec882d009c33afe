/*
 * Runs the lose screen and the pause overlay by binding presenter methods to the views' button
 * signals and turning clicks into calls on the squad, the ads, the game bootstrapper, the UI
 * service and the scene loading. The lose presenter finds its squad and blur at game start, a call
 * the listener passes on; the pause presenter takes its view from the context at Init. Callbacks
 * are bound to the bare this pointer, so a subscription must end before its presenter does. Views,
 * squad and blur are held weakly and looked up again at each use, so a step whose target is gone
 * is skipped.
 */
#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Ads/AdsManager.h"
#include "Game/App/AppContext.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/SceneLoader.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/UI/LoseView.h"
#include "Game/Gameplay/Player/UI/LoseViewListener.h"
#include "Game/Gameplay/Player/UI/LoseViewPresenter.h"
#include "Game/Gameplay/Player/UI/PauseView.h"
#include "Game/Gameplay/Player/UI/PauseViewPresenter.h"
#include "Game/Gameplay/Player/UI/UIService.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/UI/BlurForImageUIView.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;
using Callback = Engine::Action<>;

namespace {

// Null when there is no app context, so callers check the result before loading a scene.
std::shared_ptr<App::LoadSceneService> LoadSceneService()
{
    auto app = App::AppContext::Instance();
    return app ? Corvel::Contexts::AppContextAPI::GetLoadSceneService(*app) : nullptr;
}

// Decides both the leave button's text and where that button leads, which keeps the two in
// agreement.
bool IsFirstGameScene() { return App::SceneLoader::CurrentScene() == App::SceneType::Evacuation; }

// The camp navigation bar is a bare component: it is shown and hidden through its object.
void SetCampNavigationActive(bool active)
{
    // With no camp context there is no bar to switch, so the pause code can call this from any
    // scene.
    auto camp = Meta::CampContext::Instance();
    if (!camp) return;
    auto navigation = Corvel::Contexts::CampContextAPI::GetCampNavigationView(*camp);
    if (navigation && navigation->GameObject()) navigation->GameObject()->SetActive(active);
}

} // namespace

// LoseViewPresenter

LoseViewPresenter::~LoseViewPresenter() { Listen(false); }

void LoseViewPresenter::OnStartGame()
{
    // Without a context the squad and blur keep their earlier values, and the buttons are still
    // followed.
    if (auto context = Core::Player::GameContext::Instance()) {
        _squad = GameContextAPI::GetSquad(*context);
        _blur = GameContextAPI::GetGeneralBlur(*context);
    }
    Listen(true);
}

void LoseViewPresenter::OnFinishGame() { Listen(false); }

// Drops the old subscriptions first, even when listen is true, so calling it twice with true still
// leaves one subscription per button.
void LoseViewPresenter::Listen(bool listen)
{
    const Callback action = Callback::Bind<&LoseViewPresenter::OnActionButtonClicked>(this);
    const Callback ads = Callback::Bind<&LoseViewPresenter::OnAdsButtonClicked>(this);
    // Unsubscribes from the view that was really subscribed to, which may differ from _loseView if
    // SetLoseView was called in between.
    if (auto view = Modules::BaseUI::AliveOrNull(_listened)) {
        if (auto button = view->ActionButton()) button->OnClicked.Unsubscribe(action);
        if (auto button = view->AdsButton()) button->OnClicked.Unsubscribe(ads);
    }
    _listened.reset();
    if (!listen) return;
    auto view = Modules::BaseUI::AliveOrNull(_loseView);
    if (!view) return;
    if (auto button = view->ActionButton()) button->OnClicked.Subscribe(action);
    if (auto button = view->AdsButton()) button->OnClicked.Subscribe(ads);
    _listened = view;
}

void LoseViewPresenter::ShowLoseView()
{
    // The blur does not depend on the view: it shows even when there is no lose view.
    if (auto blur = _blur.lock()) blur->Show();
    auto view = Modules::BaseUI::AliveOrNull(_loseView);
    if (!view) return;
    view->Show();
    if (auto heroes = view->HeroesView()) heroes->ShowHeroes();
    if (auto button = view->ActionButton()) button->SetText(IsFirstGameScene() ? MAIN_MENU_TEXT : CAMP_TEXT);
    // s_IsRevive is static, so the offer depends on state shared by all squads: true hides the ads
    // button, false shows it.
    if (auto button = view->AdsButton()) button->SetShowState(!Squad::s_IsRevive);
}

void LoseViewPresenter::OnLose()
{
    ShowLoseView();
    (void)App::SaveSystem::AppSaver::Save();
}

void LoseViewPresenter::OnActionButtonClicked()
{
    P::Log("On action button clicked");
    auto scenes = LoadSceneService();
    if (!scenes) return;
    if (IsFirstGameScene())
        scenes->LoadMainMenu();
    else
        scenes->LoadCampHub();
}

void LoseViewPresenter::OnAdsButtonClicked()
{
    P::Log("Show ads for revive");
    auto view = Modules::BaseUI::AliveOrNull(_loseView);
    // The caller is null when the view is gone; the ad is requested all the same.
    const Engine::Object* caller = view ? view->GameObject().get() : nullptr;
    // The lambda holds _alive weakly and tests it before touching this. The presenter owns the
    // only lasting reference, so its destruction expires the flag and a late answer is dropped.
    const Ads::AdsManager::Callback finished = [this, alive = std::weak_ptr<bool>(_alive)](bool success) {
        if (!alive.expired()) FinishShowRewarded(success);
    };
    const auto code = Ads::AdsManager::ShowRewarded(caller, finished, "none");
    // The result code is written for OK too; the text is set before a failure opens the error
    // panel.
    if (auto text = view ? view->AdErrorText() : nullptr) text->SetText("Ad result: " + std::string(Ads::AdsManager::ToString(code)));
    // A request refused at once is reported here, while an accepted one reports its outcome later
    // through FinishShowRewarded.
    if (code != Ads::AdsManager::EResultCode::OK) AdFailed();
}

void LoseViewPresenter::FinishShowRewarded(bool success)
{
    if (success)
        OnAdComplete();
    else
        AdFailed();
}

void LoseViewPresenter::AdFailed()
{
    // Reached both from a refused request and from an ad that ended without success. The lose view
    // stays open, so the player can still leave.
    auto view = Modules::BaseUI::AliveOrNull(_loseView);
    if (auto error = view ? view->AdErrorView() : nullptr) error->Show();
}

void LoseViewPresenter::OnAdComplete()
{
    // The revive comes first and does not need the view, so a reward already earned counts even if
    // the screen is gone.
    if (auto squad = _squad.lock()) squad->Revive();
    auto view = Modules::BaseUI::AliveOrNull(_loseView);
    if (view) {
        if (auto button = view->AdsButton()) button->Hide();
        view->Hide();
    }
    if (auto blur = _blur.lock()) blur->Hide();
}

void LoseViewPresenter::Register(Engine::TypeBuilder<LoseViewPresenter> type) { type.Field("loseView", &LoseViewPresenter::_loseView); }

// LoseViewListener

void LoseViewListener::OnStartGame()
{
    auto context = Core::Player::GameContext::Instance();
    auto presenter = context ? GameContextAPI::GetLoseViewPresenter(*context) : nullptr;
    // Remembers the presenter found at start so that OnFinishGame reaches the same one. With no
    // context this stores null and the finish does nothing.
    _loseViewPresenter = presenter;
    if (presenter) presenter->OnStartGame();
}

void LoseViewListener::OnFinishGame()
{
    if (auto presenter = _loseViewPresenter.lock()) presenter->OnFinishGame();
}

// PauseViewPresenter

void PauseViewPresenter::Init(Corvel::Contexts::IContext& context)
{
    // A raw pointer, not owned: the context has to stay alive until Dispose clears it.
    _context = &context;
    _pauseView = GameContextAPI::GetPauseView(context);
    Listen(true);
}

void PauseViewPresenter::Dispose(Corvel::Contexts::IContext&)
{
    // Clicks are unhooked before the context is cleared; the handlers also return early on a null
    // context.
    Listen(false);
    _context = nullptr;
}

void PauseViewPresenter::Listen(bool listen)
{
    auto view = Modules::BaseUI::AliveOrNull(_pauseView);
    if (!view) return;
    // One helper serves both directions, so the same three signal and callback pairs are used to
    // subscribe and to unsubscribe. An unwired button gives a null signal and is passed over.
    auto follow = [listen](Engine::Signal<>* clicked, const Callback& callback) {
        if (!clicked) return;
        if (listen)
            clicked->Subscribe(callback);
        else
            clicked->Unsubscribe(callback);
    };
    follow(view->OnLoadMenuClicked(), Callback::Bind<&PauseViewPresenter::OnLoadMenuClicked>(this));
    follow(view->OnCloseButtonClicked(), Callback::Bind<&PauseViewPresenter::OnCloseButtonClicked>(this));
    follow(view->OnPauseButtonClicked(), Callback::Bind<&PauseViewPresenter::OnPauseClicked>(this));
}

void PauseViewPresenter::OnPauseClicked()
{
    if (!_context) return;
    if (auto bootstrapper = GameContextAPI::GetGameBootstrapper(*_context)) bootstrapper->PauseGame();
    // Opens the overlay and hides the pause button, then asks the UI service for the Pause screen,
    // the type PauseView gives itself.
    if (auto view = Modules::BaseUI::AliveOrNull(_pauseView)) view->ShowContent();
    if (auto screens = GameContextAPI::GetUIService(*_context)) screens->ShowScreen(ScreenType::Pause);
    SetCampNavigationActive(false);
}

void PauseViewPresenter::OnCloseButtonClicked()
{
    if (!_context) return;
    if (auto bootstrapper = GameContextAPI::GetGameBootstrapper(*_context)) bootstrapper->ResumeGame();
    if (auto screens = GameContextAPI::GetUIService(*_context)) screens->ShowAll();
    // Closes the overlay after all screens are shown again, which also brings the pause button
    // back.
    if (auto view = Modules::BaseUI::AliveOrNull(_pauseView)) view->HideContent();
    SetCampNavigationActive(true);
}

void PauseViewPresenter::OnLoadMenuClicked()
{
    if (!_context) return;
    // Resumes before loading, and does so even if no load service is found, so leaving through the
    // menu button does not skip the resume.
    if (auto bootstrapper = GameContextAPI::GetGameBootstrapper(*_context)) bootstrapper->ResumeGame();
    if (auto scenes = LoadSceneService()) scenes->LoadMainMenu();
}

// These objects register the types during static initialisation. LoseViewListener and
// PauseViewPresenter declare no Register of their own, unlike the other two.
static const Engine::TypeRegistration<LoseView> s_loseView{"Game::Gameplay::LoseView"};
static const Engine::TypeRegistration<LoseViewPresenter> s_losePresenter{"Game::Gameplay::LoseViewPresenter"};
static const Engine::TypeRegistration<LoseViewListener> s_loseListener{"Game::Gameplay::LoseViewListener"};
static const Engine::TypeRegistration<PauseViewPresenter> s_pausePresenter{"Game::Gameplay::PauseViewPresenter"};

} // namespace Game::Gameplay
