/*
 * Lets the player cut a cutscene short. An enabled controller raises its start event and hands
 * itself to the window on show, which then accepts a tap on the switch button. That tap arms the
 * skip button, and the skip button sends the controller's director to its end. The skip event
 * follows one frame later. The two classes meet through the window's static weak pointer, so a
 * scene without a window still plays its cutscenes.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/UICalls.h"
#include "Game/Meta/Cutscenes/CutsceneSkipController.h"
#include "Game/Meta/Cutscenes/CutsceneSkip_UIWindow.h"

namespace Game::Meta {

void CutsceneSkipController::OnEnable() {
    _cutsceneStartEvent.Invoke();
    if (auto window = CutsceneSkip_UIWindow::Instance())
        window->StartCutscene(std::static_pointer_cast<CutsceneSkipController>(shared_from_this()));
}

void CutsceneSkipController::SkipCutscene() {
    // Without a live director only the jump in time is left out; the skip event is still raised on
    // the next frame.
    if (auto director = _director.lock(); Engine::IsAlive(director)) director->SetTime(director->Duration());
    StartRoutine(SkipEventNextFrame());
}

Engine::Routine CutsceneSkipController::SkipEventNextFrame() {
    co_await Engine::NextFrame();
    _cutsceneSkipEvent.Invoke();
    // SkipCutscene is a UI call of its own, so it can run without the window's button, and the
    // window has to be closed here too. After the window's own button this only repeats the
    // closing.
    if (auto window = CutsceneSkip_UIWindow::Instance()) window->DeactivateSkipWindow();
}

void CutsceneSkipController::Register(Engine::TypeBuilder<CutsceneSkipController> type) {
    type.Field("director", &CutsceneSkipController::_director)
        .Field("cutsceneStartEvent", &CutsceneSkipController::_cutsceneStartEvent)
        .Field("cutsceneSkipEvent", &CutsceneSkipController::_cutsceneSkipEvent);
}

void CutsceneSkip_UIWindow::Awake() {
    BaseUIView::Awake();
    // A window that awakes later takes over from the earlier one.
    s_instance = std::static_pointer_cast<CutsceneSkip_UIWindow>(shared_from_this());
    Hide();
    // Both buttons refuse touches until StartCutscene opens the switch button.
    AcceptTouches(_skipButton, false);
    AcceptTouches(_switchButton, false);
}

void CutsceneSkip_UIWindow::OnDestroy() {
    // Clears the pointer only if it is still this window's, so a newer window that has already
    // registered stays reachable.
    if (s_instance.lock().get() == this) s_instance.reset();
    BaseUIView::OnDestroy();
}

void CutsceneSkip_UIWindow::StartCutscene(const std::shared_ptr<CutsceneSkipController>& controller) {
    Show();
    // Held weakly: the window does not keep a finished cutscene's controller alive.
    _controller = controller;
    AcceptTouches(_switchButton, true);
    // Each cutscene begins with the skip button refusing touches, even if the one before left it
    // armed.
    DeactivateSkipButton();
}

void CutsceneSkip_UIWindow::SwitchButton_Button() {
    const bool wasOn = _buttonOn;
    _buttonOn = !_buttonOn;
    if (wasOn)
        DeactivateSkipButton();
    else
        ActivateSkipButton();
}

void CutsceneSkip_UIWindow::ActivateSkipButton() {
    AcceptTouches(_skipButton, true);
    _buttonVisual_On.Invoke();
}

void CutsceneSkip_UIWindow::DeactivateSkipButton() {
    AcceptTouches(_skipButton, false);
    _buttonVisual_Off.Invoke();
}

void CutsceneSkip_UIWindow::SkipCutscene_Button() {
    // This strong reference keeps the controller alive until the end of the method, past the reset
    // below.
    std::shared_ptr<CutsceneSkipController> controller = _controller.lock();
    if (!Engine::IsAlive(controller)) return;
    controller->SkipCutscene();
    // Forgetting the controller makes a further tap return at the check above, so one start gives
    // at most one skip from this button.
    _controller.reset();
    DeactivateSkipWindow();
}

void CutsceneSkip_UIWindow::DeactivateSkipWindow() {
    Hide();
    AcceptTouches(_switchButton, false);
    DeactivateSkipButton();
}

void CutsceneSkip_UIWindow::AcceptTouches(const std::weak_ptr<Engine::UI::Image>& button, bool accept) {
    // A button that is not wired or already destroyed is passed over.
    if (auto image = button.lock(); Engine::IsAlive(image)) image->SetRaycastTarget(accept);
}

void CutsceneSkip_UIWindow::Register(Engine::TypeBuilder<CutsceneSkip_UIWindow> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("skipButton", &CutsceneSkip_UIWindow::_skipButton)
        .Field("switchButton", &CutsceneSkip_UIWindow::_switchButton)
        .Field("buttonVisual_On", &CutsceneSkip_UIWindow::_buttonVisual_On)
        .Field("buttonVisual_Off", &CutsceneSkip_UIWindow::_buttonVisual_Off);
}

namespace {
const Engine::TypeRegistration<CutsceneSkipController> s_controller{"Game::Meta::CutsceneSkipController"};
const Engine::TypeRegistration<CutsceneSkip_UIWindow> s_window{"Game::Meta::CutsceneSkip_UIWindow"};
// The comma operator runs the Add calls from left to right during static initialization; the
// constant exists only to give them a place to run.
const bool s_calls = (Engine::UI::UICalls::Add<&CutsceneSkipController::SkipCutscene>("SkipCutscene"),
                      Engine::UI::UICalls::Add<&CutsceneSkip_UIWindow::SwitchButton_Button>("SwitchButton_Button"),
                      Engine::UI::UICalls::Add<&CutsceneSkip_UIWindow::SkipCutscene_Button>("SkipCutscene_Button"),
                      Engine::UI::UICalls::Add<&CutsceneSkip_UIWindow::DeactivateSkipWindow>("DeactivateSkipWindow"), true);
} // namespace

} // namespace Game::Meta
