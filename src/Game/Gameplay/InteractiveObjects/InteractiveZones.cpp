/*
 * Implements the zones a player can enter, leave or touch, and registers them under string names.
 * A click on the wired button reaches OnTouch, which drops it while the zone is not activated;
 * TouchAction then raises OnTouch_Event and hands over to the derived class through OnTouchButton.
 * The derived buttons show their view or visual on enter and hide it on exit. Scene tasks are
 * finished through SceneTaskUseCases, and _isTaskComplected keeps each to a single completion.
 */
#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/InteractiveObjects/ITouchButton.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveTrigger.h"
#include "Game/Gameplay/InteractiveObjects/SceneTaskUseCases.h"
#include "Game/Gameplay/InteractiveObjects/TouchButtonByClass_Event.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Gameplay/Player/Squad/Squad.h"
#include "Game/Gameplay/Player/System/GameContext.h"

static const Engine::TypeRegistration<InteractiveTrigger> s_trigger{"InteractiveTrigger"};
static const Engine::TypeRegistration<ITouchButton> s_touchButton{"ITouchButton"};
static const Engine::TypeRegistration<TouchButton_Event> s_touchButtonEvent{"TouchButton_Event"};

namespace {
struct Calls {
    Calls() {
        Engine::UI::UICalls::Add<&ITouchButton::TouchAction>("TouchAction");
        // A zone whose entry opens a screen that takes the controls away locks itself, or giving
        // them back would enter it again.
        Engine::UI::UICalls::Add<&IInteractiveZone::LockInteraction>("LockInteraction");
        Engine::UI::UICalls::Add<&IInteractiveZone::UnlockInteraction>("UnlockInteraction");
    }
};
// Constructing this object during static initialisation is what runs the Add calls above.
const Calls s_calls;
} // namespace

void InteractiveTrigger::Register(Engine::TypeBuilder<InteractiveTrigger> type) {
    type.Base<IInteractiveZone>().Field("onEnter", &InteractiveTrigger::_onEnter).Field("onExit", &InteractiveTrigger::_onExit);
}

void InteractiveTrigger::InteractiveZone_OnEnter() {
    _onEnter.Invoke();
    // _onEnter is raised on each entry, but the task completes only on the first one.
    if (_isTaskComplected) return;
    SceneTaskUseCases::CompleteTask(_onCompleteTask, _isTaskComplected);
}

void ITouchButton::Register(Engine::TypeBuilder<ITouchButton> type) {
    type.Base<IInteractiveZone>().Field("button", &ITouchButton::_button).Field("OnTouch_Event", &ITouchButton::OnTouch_Event);
}

// The old button is released first, so that its clicks no longer reach this zone. Before Awake the
// new button is only stored; subscribing here as well would bind OnTouch twice, since Awake
// subscribes too.
void ITouchButton::SetButton(const std::shared_ptr<Modules::BaseUI::BaseButton>& button) {
    Unsubscribe();
    _button = button;
    if (HasAwoken()) Subscribe();
}

void ITouchButton::Awake() { Subscribe(); }

void ITouchButton::OnDestroy() {
    Unsubscribe();
    IInteractiveZone::OnDestroy();
}

void ITouchButton::Subscribe() {
    const auto button = _button.lock();
    if (!button) return;
    button->OnClicked.Subscribe(Engine::Action<>::Bind<&ITouchButton::OnTouch>(this));
    // Remembers which button really holds the handler, so Unsubscribe goes to that one whatever
    // _button points to by then.
    _subscribedButton = button;
}

void ITouchButton::Unsubscribe() {
    if (const auto button = _subscribedButton.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&ITouchButton::OnTouch>(this));
    _subscribedButton.reset();
}

void ITouchButton::OnTouch() {
    if (!IsActivated()) return;
    TouchAction();
}

// Also added to UICalls, so it can run without the check in OnTouch. A listener of OnTouch_Event
// may also lock the zone before OnTouchButton runs; for both reasons the overrides here test
// IsActivated again.
void ITouchButton::TouchAction() {
    OnTouch_Event.Invoke();
    OnTouchButton();
}

void TouchButton_Event::Register(Engine::TypeBuilder<TouchButton_Event> type) {
    type.Base<ITouchButton>()
        .Field("view", &TouchButton_Event::_view)
        .Field("OnEnter_Event", &TouchButton_Event::OnEnter_Event)
        .Field("OnExit_Event", &TouchButton_Event::OnExit_Event);
}

void TouchButton_Event::Initialize() {
    // A zone that is already activated keeps its view as it is; otherwise the view stays hidden
    // until the player enters.
    if (IsActivated()) return;
    if (const auto view = _view.lock()) view->Hide();
}

void TouchButton_Event::InteractiveZone_OnEnter() {
    OnEnter_Event.Invoke();
    if (const auto view = _view.lock()) view->Show();
}

void TouchButton_Event::InteractiveZone_OnExit() {
    OnExit_Event.Invoke();
    if (const auto view = _view.lock()) view->Hide();
}

void TouchButton_Event::OnTouchButton() {
    if (!IsActivated() || _isTaskComplected) return;
    SceneTaskUseCases::CompleteTask(_onCompleteTask, _isTaskComplected);
}

static const Engine::TypeRegistration<TouchButtonByClass_Event> s_touchButtonByClass{"TouchButtonByClass_Event"};

void TouchButtonByClass_Event::Register(Engine::TypeBuilder<TouchButtonByClass_Event> type) {
    type.Base<ITouchButton>()
        .Field("heroClass", &TouchButtonByClass_Event::_heroClass)
        .Field("visual", &TouchButtonByClass_Event::_visual)
        .Field("WrongClass_Event", &TouchButtonByClass_Event::WrongClass_Event)
        .Field("Succes_Event", &TouchButtonByClass_Event::Succes_Event);
}

void TouchButtonByClass_Event::ShowVisual(bool show) const {
    if (const auto visual = _visual.lock()) visual->SetActive(show);
}

void TouchButtonByClass_Event::Initialize() {
    if (!IsActivated()) ShowVisual(false);
}

void TouchButtonByClass_Event::InteractiveZone_OnEnter() { ShowVisual(true); }

void TouchButtonByClass_Event::InteractiveZone_OnExit() { ShowVisual(false); }

// Goes from the active hero's Id to its entry in the hero prefab configs. heroClass is written
// only on success, so the caller must not use it after a false result.
bool TouchButtonByClass_Event::TryGetActiveHeroClass(Game::Meta::HeroUpgrades::HeroClass& heroClass) {
    using Corvel::Contexts::GameContextAPI;
    const auto context = Game::Core::Player::GameContext::Instance();
    std::shared_ptr<Game::Gameplay::Squad> squad;
    std::shared_ptr<Game::Gameplay::GameConfigService> configs;
    if (!context || !GameContextAPI::TryGetSquad(*context, squad) || !GameContextAPI::TryGetGameConfigService(*context, configs) ||
        !configs->HeroPrefabConfigs)
        return false;
    const auto hero = squad->GetActiveHero();
    if (!hero) return false;
    const auto& heroConfigs = configs->HeroPrefabConfigs->HeroConfigs();
    const auto config = heroConfigs.find(hero->Id);
    // An Id may be absent from the map, or present with an empty config; both count as unknown.
    if (config == heroConfigs.end() || !config->second) return false;
    heroClass = config->second->Class;
    return true;
}

void TouchButtonByClass_Event::OnTouchButton() {
    if (!IsActivated()) return;
    Game::Meta::HeroUpgrades::HeroClass heroClass{};
    if (!TryGetActiveHeroClass(heroClass)) {
        // An unknown class is not treated as a wrong one: it is logged, and neither event is
        // raised.
        Engine::Log::Error("TouchButtonByClass_Event: the active hero's class is unknown", this);
        return;
    }
    if (heroClass != _heroClass) {
        WrongClass_Event.Invoke();
        return;
    }
    Succes_Event.Invoke();
    // Further touches by the right class still raise Succes_Event; only the task is skipped.
    if (!_isTaskComplected) SceneTaskUseCases::CompleteTask(_onCompleteTask, _isTaskComplected);
}
