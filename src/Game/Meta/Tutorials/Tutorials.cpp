/*
 * Runs the tutorial tips from request to completion. A tip's ShowTip picks the world-space or
 * screen route and passes its settings to the presenter, which closes the previous tip, fills the
 * next pooled window and, if asked, opens the black screen. A tip ends through the continue button
 * or through a check that calls TutorialUseCases::TryCompleteTip; both routes close the window and
 * reach SetIsShowed, which raises the completion events. Closing comes before completing, since
 * completion handlers may open another tip.
 */
#include <cmath>

#include "Engine/Core/SceneSingleton.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/UICalls.h"
#include "Game/GameEngine/PlayerControl.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Game/Meta/Tutorials/TutorialBlackScreen.h"
#include "Game/Meta/Tutorials/TutorialCheckJoystickRotation.h"
#include "Game/Meta/Tutorials/TutorialCheckJoystickView.h"
#include "Game/Meta/Tutorials/TutorialCheckUIButton.h"
#include "Game/Meta/Tutorials/TutorialTipUIView.h"
#include "Game/Meta/Tutorials/TutorialTipsController.h"
#include "Game/Meta/Tutorials/TutorialUseCases.h"
#include "Modules/BaseUI/Extensions/UIExtensions.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Meta {

using Modules::BaseUI::AliveOrNull;

// The names are plain strings, separate from the C++ identifiers: renaming a class does not change
// the name it is registered under.
static const Engine::TypeRegistration<StartTutorialTip> s_tip{"Game::Meta::StartTutorialTip"};
static const Engine::TypeRegistration<TutorialTipsController> s_controller{"Game::Meta::TutorialTipsController"};
static const Engine::TypeRegistration<TutorialTipUIView> s_view{"Game::Meta::TutorialTipUIView"};
static const Engine::TypeRegistration<TutorialBlackScreen> s_blackScreen{"Game::Meta::TutorialBlackScreen"};
static const Engine::TypeRegistration<TutorialCheckUIButton> s_checkButton{"Game::Meta::TutorialCheckUIButton"};
static const Engine::TypeRegistration<TutorialCheckJoystickView> s_checkJoystick{"Game::Meta::TutorialCheckJoystickView"};
static const Engine::TypeRegistration<TutorialCheckJoystickRotation> s_checkRotation{"Game::Meta::TutorialCheckJoystickRotation"};
// The comma expression runs the three Add calls in order during static initialization; its last
// operand, true, only gives the variable a value. The methods are registered by name, so these
// strings must change together with whatever refers to them.
static const bool s_calls = (Engine::UI::UICalls::Add<&StartTutorialTip::ShowTip>("ShowTip"),
                             Engine::UI::UICalls::Add<&StartTutorialTip::HideTip>("HideTip"),
                             Engine::UI::UICalls::Add<&StartTutorialTip::SetIsShowed>("SetIsShowed"), true);

// --- the tip

void StartTutorialTip::Register(Engine::TypeBuilder<StartTutorialTip> type) {
    // Run-time state such as _activated, _isShowed and the continue action is left out, so it
    // starts from the defaults in the class.
    type.Field("tipWindowRectTransform", &StartTutorialTip::_tipWindowRectTransform)
        .Field("tipIcon", &StartTutorialTip::_tipIcon)
        .Field("tipName_LocalizationKey", &StartTutorialTip::_tipName_LocalizationKey)
        .Field("tipDescription_LocalizationKey", &StartTutorialTip::_tipDescription_LocalizationKey)
        .Field("useWorldCanvas", &StartTutorialTip::_useWorldCanvas)
        .Field("useBlackScreen", &StartTutorialTip::_useBlackScreen)
        .Field("blockAllScreen", &StartTutorialTip::_blockAllScreen)
        .Field("blackScreenPosition", &StartTutorialTip::_blackScreenPosition)
        .Field("multiplierLightSizeX", &StartTutorialTip::_multiplierLightSizeX)
        .Field("multiplierLightSizeY", &StartTutorialTip::_multiplierLightSizeY)
        .Field("isUseCustomLightSize", &StartTutorialTip::_isUseCustomLightSize)
        .Field("isShowWithWorldPosition", &StartTutorialTip::_isShowWithWorldPosition)
        .Field("worldTutorialObject", &StartTutorialTip::_worldTutorialObject)
        .Field("lightWindowSize", &StartTutorialTip::_lightWindowSize)
        .Field("clickToContinue", &StartTutorialTip::_clickToContinue)
        .Field("onTipStart", &StartTutorialTip::_onTipStart)
        .Field("onTipComplete", &StartTutorialTip::_onTipComplete)
        .Field("onTipComplete_Delayed", &StartTutorialTip::_onTipComplete_Delayed)
        .Field("delay", &StartTutorialTip::_delay);
}

void StartTutorialTip::ShowTip() {
    if (_isShowed) return;
    // Set before the presenter is looked up, so the tip counts as shown for the checks even in a
    // scene without a presenter.
    _activated = true;
    const auto presenter = TutorialTipsController::Instance();
    const auto window = AliveOrNull(_tipWindowRectTransform);
    // A world-space tip has no black screen and no continue click: it returns before both, and the
    // start event is raised here for that reason.
    if (_useWorldCanvas) {
        if (presenter) presenter->ShowTip_WorldSpace(_tipIcon, _tipName_LocalizationKey, _tipDescription_LocalizationKey, window);
        _onTipStart.Invoke();
        return;
    }
    if (presenter) {
        if (!_useBlackScreen) {
            presenter->ShowTip(_tipIcon, _tipName_LocalizationKey, _tipDescription_LocalizationKey, window, false);
        } else if (const auto object = AliveOrNull(_worldTutorialObject); _isShowWithWorldPosition) {
            const auto camera = Engine::Rendering::Camera::Main();
            // Without a main camera or a living object the hole falls back to the zero point.
            const Engine::Vector3 point = camera && object ? camera->WorldToScreenPoint(object->Position()) : Engine::Vector3{};
            presenter->ShowTip(_tipIcon, _tipName_LocalizationKey, _tipDescription_LocalizationKey, window, point, _lightWindowSize,
                               _blockAllScreen, _clickToContinue);
            // Must follow the presenter's ShowTip, which first hides the black screen and so
            // switches tracking off. Set earlier, the tracking would be lost and the hole would
            // stay at its first position.
            if (const auto blackScreen = presenter->TutorialBlackScreen(); blackScreen && object) blackScreen->SetTrackWorldPoint(object);
        } else {
            const auto rect = AliveOrNull(_blackScreenPosition);
            const Engine::Vector3 center = rect ? Modules::BaseUI::UIExtensions::GetWorldCenter(rect) : Engine::Vector3{};
            Engine::Vector2 size = _lightWindowSize;
            // By default the hole is the rect scaled by the multipliers: 300 by 50 at 1.2 gives
            // 360 by 60. Without a rect the size becomes zero; a custom size is kept as set.
            if (!_isUseCustomLightSize) {
                const Engine::Vector2 rectSize = rect ? rect->RectSize() : Engine::Vector2{};
                size = {rectSize.x * _multiplierLightSizeX, rectSize.y * _multiplierLightSizeY};
            }
            presenter->ShowTip(_tipIcon, _tipName_LocalizationKey, _tipDescription_LocalizationKey, window, center, size, _blockAllScreen,
                               _clickToContinue);
        }
        if (_clickToContinue) {
            // Removes the action left by an earlier show of the same tip, so that showing it twice
            // does not subscribe it twice.
            presenter->OnClickToContinueButtonClicked.Unsubscribe(_onClickToContinue);
            _onClickToContinue = Engine::Action<>::Bind<&StartTutorialTip::ClickToContinueButtonClicked>(this);
            presenter->OnClickToContinueButtonClicked.Subscribe(_onClickToContinue);
        }
    }
    _onTipStart.Invoke();
}

void StartTutorialTip::HideTip() {
    // Closes whatever the presenter has open; the tip itself is not marked as finished.
    if (const auto presenter = TutorialTipsController::Instance()) presenter->HideTip();
}

void StartTutorialTip::ClickToContinueButtonClicked() {
    // The presenter's event is shared by the scene's tips. Leaving it before finishing keeps this
    // tip from answering the continue click of a later one.
    if (const auto presenter = TutorialTipsController::Instance()) presenter->OnClickToContinueButtonClicked.Unsubscribe(_onClickToContinue);
    SetIsShowed();
}

void StartTutorialTip::OnDestroy() {
    // An empty action means this tip never subscribed, so the presenter need not be looked up.
    if (!_onClickToContinue) return;
    if (const auto presenter = TutorialTipsController::Instance()) presenter->OnClickToContinueButtonClicked.Unsubscribe(_onClickToContinue);
}

void StartTutorialTip::SetIsShowed() {
    if (_isShowed) return;
    // Set before the events: a handler that calls SetIsShowed or ShowTip on this tip again returns
    // at the guard, so completion is raised once. The tip need not have been shown to be finished.
    _isShowed = true;
    _onTipComplete.Invoke();
    if (IsActiveAndEnabled())
        StartRoutine(CompleteDelayed());
    else
        _onTipComplete_Delayed.Invoke();  // no routine on an inactive object: the delay is dropped
}

Engine::Routine StartTutorialTip::CompleteDelayed() {
    // Seconds between the two completion events; the immediate one has already been raised when
    // this routine starts.
    co_await Engine::WaitForSeconds(_delay);
    _onTipComplete_Delayed.Invoke();
}

bool TutorialUseCases::TryCompleteTip(const std::vector<std::weak_ptr<StartTutorialTip>>& tips) {
    // The first pass only looks and the second one changes, so nothing is touched until one shown
    // tip is found. With tip A shown and tip B not yet shown, both are finished and B will not
    // appear later. An empty list gives false.
    bool anyShown = false;
    for (const auto& tip : tips)
        if (const auto alive = AliveOrNull(tip); alive && alive->Activated()) anyShown = true;
    if (!anyShown) return false;
    for (const auto& tip : tips)
        if (const auto alive = AliveOrNull(tip)) {
            // Hides before finishing, because the complete event may open another tip that this
            // call would otherwise close.
            alive->HideTip();
            alive->SetIsShowed();
        }
    return true;
}

// --- the presenter

namespace {
} // namespace

void TutorialTipsController::Register(Engine::TypeBuilder<TutorialTipsController> type) {
    type.Field("tutorialBlackScreen", &TutorialTipsController::_tutorialBlackScreen)
        .Field("tipViews", &TutorialTipsController::_tipViews)
        .Field("tipViewsWorldSpace", &TutorialTipsController::_tipViewsWorldSpace);
}

std::shared_ptr<TutorialTipsController> TutorialTipsController::Instance() {
    return Engine::SceneSingleton<TutorialTipsController>::Get();
}

void TutorialTipsController::Awake() {
    // shared_from_this needs an owner that already exists, so this belongs in Awake and not in a
    // constructor. The cast turns the base pointer back into this type.
    Engine::SceneSingleton<TutorialTipsController>::Register(std::static_pointer_cast<TutorialTipsController>(shared_from_this()));
    const auto onContinue = Engine::Action<>::Bind<&TutorialTipsController::OnClickToContinueClicked>(this);
    for (const auto& view : _tipViews)
        if (const auto alive = AliveOrNull(view)) {
            alive->HideImmediately();
            // Subscribed once per window for the presenter's whole life. Individual tips listen to
            // the presenter's own event and need not know which window they got.
            alive->SubscribeOnContinueClicked(onContinue);
        }
    for (const auto& view : _tipViewsWorldSpace)
        if (const auto alive = AliveOrNull(view)) alive->HideImmediately();
    if (const auto blackScreen = AliveOrNull(_tutorialBlackScreen)) blackScreen->HideImmediately();
}

void TutorialTipsController::OnDestroy() {
    // Bound to the same method and object as in Awake, so it removes that subscription and no
    // button calls a destroyed presenter.
    const auto onContinue = Engine::Action<>::Bind<&TutorialTipsController::OnClickToContinueClicked>(this);
    for (const auto& view : _tipViews)
        if (const auto alive = AliveOrNull(view)) alive->UnsubscribeOnContinueClicked(onContinue);
    Engine::SceneSingleton<TutorialTipsController>::Unregister(this);
}

void TutorialTipsController::ShowTip(const std::shared_ptr<Engine::Sprite>& icon, const std::string& nameKey,
                                     const std::string& descriptionKey, const std::shared_ptr<Engine::Transform>& showPoint,
                                     bool clickToContinue) {
    // Comes before the pause because HideTip unpauses the enemies; in the other order the tip
    // would open with the enemies running.
    HideTip();
    GameEngine::PlayerControl::PauseEnemies();
    _currentTipId = nameKey;
    if (_tipViews.empty()) return;
    // Advances first and wraps around: with two windows the index goes 0, 1, 0, and with a single
    // window it stays 0. The empty pool was ruled out above, as the remainder by zero is
    // undefined.
    _tipViewIndex = (_tipViewIndex + 1) % static_cast<int>(_tipViews.size());
    const auto view = AliveOrNull(_tipViews[static_cast<std::size_t>(_tipViewIndex)]);
    if (!view) return;
    view->ShowTip(icon, nameKey, descriptionKey, showPoint);
    _activeTipUIView = view;
    // Set on every show, since a reused window may still carry the button state of its last tip.
    clickToContinue ? view->ShowContinueButton() : view->HideContinueButton();
}

void TutorialTipsController::ShowTip(const std::shared_ptr<Engine::Sprite>& icon, const std::string& nameKey,
                                     const std::string& descriptionKey, const std::shared_ptr<Engine::Transform>& showPoint,
                                     Engine::Vector3 holePosition, Engine::Vector2 holeSize, bool blockAllScreen, bool clickToContinue) {
    ShowTip(icon, nameKey, descriptionKey, showPoint, clickToContinue);
    // Must come second: the call above starts with HideTip, which would close a black screen
    // opened before it.
    ShowBlockScreen(holePosition, holeSize, blockAllScreen);
}

void TutorialTipsController::ShowTip_WorldSpace(const std::shared_ptr<Engine::Sprite>& icon, const std::string& nameKey,
                                                const std::string& descriptionKey, const std::shared_ptr<Engine::Transform>& showPoint) {
    // Also unpauses the enemies, and nothing here pauses them again, so the game goes on during a
    // world-space tip.
    HideTip();
    if (_tipViewsWorldSpace.empty()) return;
    _tipViewWorldSpaceIndex = (_tipViewWorldSpaceIndex + 1) % static_cast<int>(_tipViewsWorldSpace.size());
    const auto view = AliveOrNull(_tipViewsWorldSpace[static_cast<std::size_t>(_tipViewWorldSpaceIndex)]);
    if (!view) return;
    view->ShowTip(icon, nameKey, descriptionKey, showPoint);
    _activeTipUIView = view;
}

void TutorialTipsController::ShowBlockScreen(Engine::Vector3 position, Engine::Vector2 size, bool blockAllScreen) {
    if (const auto blackScreen = AliveOrNull(_tutorialBlackScreen)) blackScreen->ShowBlackScreen(position, size, blockAllScreen);
}

void TutorialTipsController::HideTip() {
    GameEngine::PlayerControl::UnpauseEnemies();
    // Guards against an empty pool, where index 0 is already out of range, and against a shorter
    // list set later. Both pools are handled, so the caller need not know which kind of tip is
    // open.
    if (_tipViewIndex < static_cast<int>(_tipViews.size()))
        if (const auto view = AliveOrNull(_tipViews[static_cast<std::size_t>(_tipViewIndex)])) view->Hide();
    if (_tipViewWorldSpaceIndex < static_cast<int>(_tipViewsWorldSpace.size()))
        if (const auto view = AliveOrNull(_tipViewsWorldSpace[static_cast<std::size_t>(_tipViewWorldSpaceIndex)])) view->Hide();
    _activeTipUIView.reset();
    if (const auto blackScreen = AliveOrNull(_tutorialBlackScreen)) blackScreen->HideBlackScreen();
}

void TutorialTipsController::OnClickToContinueClicked() {
    // Closes first and notifies second. A listener finishes its tip, and its handlers may show the
    // next one; hiding afterwards would close that new tip.
    HideTip();
    OnClickToContinueButtonClicked.Invoke();
}

// --- the windows

void TutorialTipUIView::Register(Engine::TypeBuilder<TutorialTipUIView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>()
        .Field("tipWindowRectTransform", &TutorialTipUIView::_tipWindowRectTransform)
        .Field("tipIcon", &TutorialTipUIView::_tipIcon)
        .Field("tipName", &TutorialTipUIView::_tipName)
        .Field("tipDescription", &TutorialTipUIView::_tipDescription)
        .Field("continueButton", &TutorialTipUIView::_continueButton)
        .Field("animationTweens", &TutorialTipUIView::_animationTweens);
}

void TutorialTipUIView::ShowTip(const std::shared_ptr<Engine::Sprite>& icon, const std::string& nameKey, const std::string& descriptionKey,
                                const std::shared_ptr<Engine::Transform>& showPoint) {
    // Switched off and on again, so the window restarts.
    if (GameObject()) {
        GameObject()->SetActive(false);
        GameObject()->SetActive(true);
    }
    if (showPoint) UpdatePosition(showPoint->Position(), showPoint->Rotation());
    // The sprite is set even when it is null, so the icon of the previous tip does not remain in a
    // reused window.
    if (const auto image = AliveOrNull(_tipIcon)) image->SetSprite(icon);
    Engine::Localization& table = Engine::Localization::Instance();
    if (const auto name = AliveOrNull(_tipName)) name->SetText(table.GetText(nameKey));
    if (const auto description = AliveOrNull(_tipDescription)) description->SetText(table.GetText(descriptionKey));
    // Started on each show, after the window has been switched on again, so a reused window plays
    // its opening from the beginning.
    for (const auto& tween : _animationTweens)
        if (const auto alive = AliveOrNull(tween)) alive->StartTween_FromBaseToLerp_Forced();
    Show();
}

void TutorialTipUIView::UpdatePosition(Engine::Vector3 position, Engine::Quaternion rotation) {
    std::shared_ptr<Engine::Transform> window = AliveOrNull(_tipWindowRectTransform);
    // Falls back to the view's own transform, so a view without a separate window rect can still
    // be placed.
    if (!window) window = Transform();
    window->SetPosition(position);
    window->SetRotation(rotation);
}

void TutorialTipUIView::ShowContinueButton() {
    if (const auto button = AliveOrNull(_continueButton)) button->Show();
}

void TutorialTipUIView::HideContinueButton() {
    if (const auto button = AliveOrNull(_continueButton)) button->Hide();
}

void TutorialTipUIView::SubscribeOnContinueClicked(const Engine::Action<>& action) {
    // Without a living button nothing is subscribed, and a button wired later does not catch up on
    // this call.
    if (const auto button = AliveOrNull(_continueButton)) button->OnClicked.Subscribe(action);
}

void TutorialTipUIView::UnsubscribeOnContinueClicked(const Engine::Action<>& action) {
    if (const auto button = AliveOrNull(_continueButton)) button->OnClicked.Unsubscribe(action);
}

void TutorialBlackScreen::Register(Engine::TypeBuilder<TutorialBlackScreen> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>()
        .Field("blackScreenTouchableZone", &TutorialBlackScreen::_blackScreenTouchableZone)
        .Field("blockScreen", &TutorialBlackScreen::_blockScreen);
}

void TutorialBlackScreen::ShowBlackScreen(Engine::Vector3 position, Engine::Vector2 size, bool blockAllScreen) {
    // A missing zone skips only the placement; the overlay is still shown.
    if (const auto zone = AliveOrNull(_blackScreenTouchableZone)) {
        zone->SetPosition(position);
        zone->SetSizeDelta(size);
    }
    // Set in both directions, so a block left on by an earlier tip is switched off when this one
    // does not want it.
    if (const auto block = AliveOrNull(_blockScreen)) block->SetActive(blockAllScreen);
    Show();
}

void TutorialBlackScreen::ShowBlackScreen(const std::shared_ptr<Engine::RectTransform>& rect, bool blockAllScreen) {
    if (!rect) return;
    // Uses the rect's size as it is; the margin multipliers belong to StartTutorialTip and are not
    // applied on this route.
    ShowBlackScreen(rect->Position(), rect->RectSize(), blockAllScreen);
}

void TutorialBlackScreen::HideBlackScreen() {
    if (const auto block = AliveOrNull(_blockScreen)) block->SetActive(false);
    // Update returns early from now on. The follow point is kept but has no effect until tracking
    // is switched on again.
    _isUpdatePosition = false;
    Hide();
}

void TutorialBlackScreen::SetTrackWorldPoint(const std::shared_ptr<Engine::Transform>& point) {
    _followPoint = point;
    const auto camera = Engine::Rendering::Camera::Main();
    // Only stores the screen point; the zone itself moves in the next Update.
    if (point && camera) _position = camera->WorldToScreenPoint(point->Position());
    _isUpdatePosition = true;
}

void TutorialBlackScreen::Update() {
    if (!_isUpdatePosition) return;
    const auto point = AliveOrNull(_followPoint);
    const auto camera = Engine::Rendering::Camera::Main();
    const auto zone = AliveOrNull(_blackScreenTouchableZone);
    // If the object, the camera or the zone is missing, the hole stays at its last position and
    // tracking remains on, so following resumes once all three are there.
    if (!point || !camera || !zone) return;
    // Recomputed every frame, because a move of either the object or the camera changes the screen
    // point.
    _position = camera->WorldToScreenPoint(point->Position());
    zone->SetPosition(_position);
}

// --- the checkers

void TutorialCheckUIButton::Register(Engine::TypeBuilder<TutorialCheckUIButton> type) {
    type.Field("tutorialTips", &TutorialCheckUIButton::_tutorialTips)
        .Field("buttonToCheck", &TutorialCheckUIButton::_buttonToCheck)
        .Field("additionalButtonsToCheck", &TutorialCheckUIButton::_additionalButtonsToCheck);
}

void TutorialCheckUIButton::Start() {
    const auto onClicked = Engine::Action<>::Bind<&TutorialCheckUIButton::OnClicked>(this);
    // Joins the main and the additional buttons in one list, so both are checked and subscribed in
    // the same way.
    std::vector<std::weak_ptr<Modules::BaseUI::BaseButton>> buttons{_buttonToCheck};
    buttons.insert(buttons.end(), _additionalButtonsToCheck.begin(), _additionalButtonsToCheck.end());
    for (const auto& button : buttons)
        if (const auto alive = AliveOrNull(button)) {
            alive->OnClicked.Subscribe(onClicked);
            // One entry per Subscribe call, so Unsubscribe makes the matching number of calls even
            // if a button is listed twice.
            _subscribed.push_back(alive);
        }
}

void TutorialCheckUIButton::OnClicked() {
    // This runs from the button's own click event, so the handler may be removed while that event
    // is being raised.
    if (TutorialUseCases::TryCompleteTip(_tutorialTips)) Unsubscribe();
}

void TutorialCheckUIButton::Unsubscribe() {
    const auto onClicked = Engine::Action<>::Bind<&TutorialCheckUIButton::OnClicked>(this);
    for (const auto& button : _subscribed)
        if (const auto alive = button.lock()) alive->OnClicked.Unsubscribe(onClicked);
    _subscribed.clear();
}

void TutorialCheckJoystickView::Register(Engine::TypeBuilder<TutorialCheckJoystickView> type) {
    type.Field("tutorialTips", &TutorialCheckJoystickView::_tutorialTips).Field("joystickToCheck", &TutorialCheckJoystickView::_joystickToCheck);
}

void TutorialCheckJoystickView::Start() {
    // A joystick that is missing at this moment is not looked for again.
    if (const auto joystick = AliveOrNull(_joystickToCheck)) {
        joystick->OnPressDown.Subscribe(Engine::Action<>::Bind<&TutorialCheckJoystickView::OnPressDown>(this));
        _subscribed = joystick;
    }
}

void TutorialCheckJoystickView::OnPressDown() {
    if (TutorialUseCases::TryCompleteTip(_tutorialTips)) Unsubscribe();
}

void TutorialCheckJoystickView::Unsubscribe() {
    if (const auto joystick = _subscribed.lock())
        joystick->OnPressDown.Unsubscribe(Engine::Action<>::Bind<&TutorialCheckJoystickView::OnPressDown>(this));
    // Makes a second call harmless, as when OnDestroy follows a finished check.
    _subscribed.reset();
}

void TutorialCheckJoystickRotation::Register(Engine::TypeBuilder<TutorialCheckJoystickRotation> type) {
    type.Field("tutorialTips", &TutorialCheckJoystickRotation::_tutorialTips)
        .Field("gunAim", &TutorialCheckJoystickRotation::_gunAim)
        .Field("minTargetRotation", &TutorialCheckJoystickRotation::_minTargetRotation)
        .Field("maxTargetRotation", &TutorialCheckJoystickRotation::_maxTargetRotation)
        .Field("minMagnitude", &TutorialCheckJoystickRotation::_minMagnitude)
        .Field("playerInputManager", &TutorialCheckJoystickRotation::_playerInputManager);
}

void TutorialCheckJoystickRotation::Update() {
    if (_isComplete) return;
    const auto aim = AliveOrNull(_gunAim);
    const auto input = AliveOrNull(_playerInputManager);
    if (!aim || !input) return;
    // Rotation gives a quaternion, so z is a component between -1 and 1 for a unit rotation. For a
    // turn around the z axis alone it is the sine of half the angle: 90 degrees gives about 0.71.
    // The absolute value treats left and right turns alike.
    const float z = std::fabs(aim->Rotation().z);
    if (z < _minTargetRotation || z > _maxTargetRotation) return;
    // The rotation alone is not enough: a gun already resting in the range must also be aimed by
    // the player, with at least this much input.
    if (input->GetAimDirection().Magnitude() < _minMagnitude) return;
    // Asked last because it changes the tips. While no tip has been shown it gives false, and the
    // check simply runs again next frame.
    if (TutorialUseCases::TryCompleteTip(_tutorialTips)) _isComplete = true;
}

} // namespace Game::Meta
