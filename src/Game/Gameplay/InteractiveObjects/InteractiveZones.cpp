#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/UICalls.h"
#include "Game/Gameplay/InteractiveObjects/ITouchButton.h"
#include "Game/Gameplay/InteractiveObjects/InteractiveTrigger.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"

static const Engine::TypeRegistration<InteractiveTrigger> s_trigger{"InteractiveTrigger"};
static const Engine::TypeRegistration<ITouchButton> s_touchButton{"ITouchButton"};
static const Engine::TypeRegistration<TouchButton_Event> s_touchButtonEvent{"TouchButton_Event"};

namespace {
struct Calls {
    Calls() { Engine::UI::UICalls::Add<&ITouchButton::TouchAction>("TouchAction"); }
};
const Calls s_calls;

// The stored action runs once and is dropped; the task then stays complete.
void CompleteTask(Engine::Action<>& stored, bool& complete) {
    Engine::Action<> action = std::move(stored);
    stored = nullptr;
    if (action) action();
    complete = true;
}
} // namespace

void InteractiveTrigger::Register(Engine::TypeBuilder<InteractiveTrigger> type) {
    type.Base<IInteractiveZone>().Field("onEnter", &InteractiveTrigger::_onEnter).Field("onExit", &InteractiveTrigger::_onExit);
}

void InteractiveTrigger::InteractiveZone_OnEnter() {
    _onEnter.Invoke();
    if (_isTaskComplected) return;
    CompleteTask(_onCompleteTask, _isTaskComplected);
}

void ITouchButton::Register(Engine::TypeBuilder<ITouchButton> type) {
    type.Base<IInteractiveZone>().Field("button", &ITouchButton::_button).Field("OnTouch_Event", &ITouchButton::OnTouch_Event);
}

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
    CompleteTask(_onCompleteTask, _isTaskComplected);
}
