/*
 * Drives the parts of the in-game HUD as groups: callers show, hide, lock or unlock sets of
 * controls, and small helpers apply each step to the parts that exist. While enabled, the view
 * also listens to the aim joystick, to clear nearby buttons during a press, and to the aim-mode
 * setting, to swap the automatic and manual aim objects. The joystick it subscribed to is
 * remembered separately, so OnDisable detaches from the right one.
 */
#include "Game/Gameplay/Player/UI/HudView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"
#include "Modules/BaseUI/Wired.h"

namespace Game::Gameplay {

using Modules::BaseUI::AliveOrNull;

namespace {

// The helpers below do nothing for a part that is unset or gone, so the group methods need no
// checks of their own. They are templates because the parts have different types and need only
// offer the method called.
template <class T>
void ShowView(const std::weak_ptr<T>& view)
{
    if (auto alive = AliveOrNull(view)) alive->Show();
}

template <class T>
void HideView(const std::weak_ptr<T>& view)
{
    if (auto alive = AliveOrNull(view)) alive->Hide();
}

template <class T>
void LockView(const std::weak_ptr<T>& view)
{
    if (auto alive = AliveOrNull(view)) alive->Lock();
}

template <class T>
void UnlockView(const std::weak_ptr<T>& view)
{
    if (auto alive = AliveOrNull(view)) alive->Unlock();
}

// Switches the whole game object on or off instead of going through a view's Show and Hide.
void SetObjectActive(const std::weak_ptr<Engine::GameObject>& object, bool active)
{
    if (auto alive = AliveOrNull(object)) alive->SetActive(active);
}

void Recentre(const std::weak_ptr<JoystickView>& stick)
{
    if (auto alive = AliveOrNull(stick)) alive->ResetPosition();
}

} // namespace

// Moves only the handle back to its anchor; the press state is left alone.
void JoystickView::ResetPosition()
{
    if (auto handle = AliveOrNull(_handle)) handle->SetAnchoredPosition(Engine::Vector2::Zero());
}

// Ends the press with Up before recentring the handle, so that the stick is not left deflected
// when its canvas or the stick itself changes visibility.
void HudView::ReleaseAimJoystick()
{
    if (auto stick = AliveOrNull(_aimJoystick)) {
        stick->Up();
        stick->ResetPosition();
    }
}

// Works on the two canvases, the auto-aim button and the pause button; controls hidden or locked
// one by one are not touched individually.
void HudView::ShowAll()
{
    ShowView(_mainCanvas_Buttons);
    ShowView(_mainCanvas_Joysticks);
    ReleaseAimJoystick();
    ShowView(_autoAimButton);
    ShowView(_pauseButton);
}

void HudView::HideAll()
{
    HideView(_mainCanvas_Buttons);
    HideView(_mainCanvas_Joysticks);
    ReleaseAimJoystick();
    HideView(_autoAimButton);
    HideView(_pauseButton);
}

void HudView::HideAllImmediately()
{
    // Only the two canvases have their immediate variant called; the auto-aim and pause buttons go
    // through the ordinary Hide, as in HideAll.
    if (auto buttons = AliveOrNull(_mainCanvas_Buttons)) buttons->HideImmediately();
    if (auto sticks = AliveOrNull(_mainCanvas_Joysticks)) sticks->HideImmediately();
    ReleaseAimJoystick();
    HideView(_autoAimButton);
    HideView(_pauseButton);
}

void HudView::ShowShootView()
{
    ShowView(_aimJoystick);
    ShowView(_autoAimButton);
    ShowView(_patronView);
    ShowView(_abilityButton);
    ShowView(_switchShootModeButton);
}

void HudView::HideShootView()
{
    HideView(_aimJoystick);
    HideView(_autoAimButton);
    HideView(_patronView);
    HideView(_switchShootModeButton);
    // The ability button is locked where the other shooting controls are hidden. UnlockShootView
    // is the call that unlocks it, while ShowShootView only calls Show on it.
    LockView(_abilityButton);
}

void HudView::UnlockShootView()
{
    UnlockView(_aimJoystick);
    UnlockView(_autoAimButton);
    UnlockView(_abilityButton);
    UnlockView(_switchShootModeButton);
}

void HudView::ShowAimJoystick()
{
    ShowView(_aimJoystick);
    ShowView(_autoAimButton);
}

// Unlike HideShootView, this also releases the stick, and it leaves the other shooting controls as
// they are.
void HudView::HideAimJoystick()
{
    HideView(_aimJoystick);
    ReleaseAimJoystick();
    HideView(_autoAimButton);
}

void HudView::UnlockAimJoystick()
{
    UnlockView(_aimJoystick);
    UnlockView(_autoAimButton);
}

// Takes the whole HUD out of play, mixing three means: most parts are locked, the health bar and
// inventory button are hidden, and the hero strip's object is also switched off. The canvases and
// the pause button are not touched, so pausing does not depend on this call.
void HudView::LockAll()
{
    LockView(_aimJoystick);
    LockView(_autoAimButton);
    LockView(_moveJoystick);
    LockView(_abilityButton);
    LockView(_runButton);
    LockView(_jumpButton);
    LockView(_patronView);
    if (auto strip = AliveOrNull(_heroesPresenter)) strip->GameObject()->SetActive(false);
    HideView(_healthBar);
    LockView(_questButton);
    HideView(_inventoryButton);
    LockView(_switchShootModeButton);
    LockView(_heroesPresenter);
    LockView(_locationProgressBar);
    LockView(_bossHpProgressBar);
    // Recentring moves the handles only; Up is not called here, unlike in ReleaseAimJoystick.
    Recentre(_moveJoystick);
    Recentre(_aimJoystick);
}

// Not a full mirror of LockAll: the health bar and inventory button need ShowHealthBar and
// ShowInventoryButton, and the location and boss bars stay locked for their owners to release.
void HudView::UnlockAll()
{
    UnlockAimJoystick();
    UnlockView(_moveJoystick);
    UnlockView(_abilityButton);
    UnlockView(_runButton);
    UnlockView(_jumpButton);
    UnlockView(_patronView);
    UnlockView(_questButton);
    UnlockView(_switchShootModeButton);
    UnlockView(_heroesPresenter);
}

// Locks just the sticks and action buttons; health, quest, inventory, hero strip and progress bars
// keep their state.
void HudView::LockMobileView()
{
    LockView(_aimJoystick);
    LockView(_autoAimButton);
    LockView(_switchShootModeButton);
    LockView(_moveJoystick);
    LockView(_abilityButton);
    LockView(_runButton);
    LockView(_jumpButton);
}

void HudView::ShowMoveJoystick() { ShowView(_moveJoystick); }
void HudView::ShowAbilityButton() { ShowView(_abilityButton); }
void HudView::ShowRunButton() { ShowView(_runButton); }
void HudView::ShowJumpButton() { ShowView(_jumpButton); }
void HudView::ShowPatronView() { ShowView(_patronView); }
void HudView::ShowHealthBar() { ShowView(_healthBar); }
void HudView::ShowQuestButton() { ShowView(_questButton); }
void HudView::ShowInventoryButton() { ShowView(_inventoryButton); }
void HudView::ShowPauseButton() { ShowView(_pauseButton); }
void HudView::UnlockMoveJoystick() { UnlockView(_moveJoystick); }
void HudView::UnlockAbilityButton() { UnlockView(_abilityButton); }
void HudView::UnlockRunButton() { UnlockView(_runButton); }
void HudView::UnlockJumpButton() { UnlockView(_jumpButton); }
void HudView::UnlockPatronView() { UnlockView(_patronView); }
void HudView::UnlockQuestButton() { UnlockView(_questButton); }
void HudView::LockAbility() { LockView(_abilityButton); }
void HudView::LockQuestButton() { LockView(_questButton); }
void HudView::LockRunButton() { LockView(_runButton); }

void HudView::Awake()
{
    ScreenView::Awake();
    // The location and boss bars stay hidden until their owners unlock and show them.
    LockView(_locationProgressBar);
    LockView(_bossHpProgressBar);
}

void HudView::OnEnable()
{
    ScreenView::OnEnable();
    if (auto stick = AliveOrNull(_aimJoystick)) {
        stick->OnPressDown.Subscribe(Engine::Action<>::Bind<&HudView::OnAimPressDown>(this));
        stick->OnPressUp.Subscribe(Engine::Action<>::Bind<&HudView::OnAimPressUp>(this));
        // Remembered because SetParts can replace _aimJoystick while the listeners are still on
        // this one.
        _subscribedAimJoystick = stick;
    }
    // The event reports later changes only, so the current mode is applied first; this also picks
    // up a change made while the HUD was disabled.
    ApplyAimMode(Settings::AimModeSettingsPresenter::GetAimMode());
    Settings::AimModeSettingsPresenter::OnAimModeChanged_Event.Subscribe(
        Engine::Action<Settings::AimMode>::Bind<&HudView::ApplyAimMode>(this));
}

void HudView::OnDisable()
{
    if (auto stick = _subscribedAimJoystick.lock()) {
        stick->OnPressDown.Unsubscribe(Engine::Action<>::Bind<&HudView::OnAimPressDown>(this));
        stick->OnPressUp.Unsubscribe(Engine::Action<>::Bind<&HudView::OnAimPressUp>(this));
    }
    _subscribedAimJoystick.reset();
    // The event is static and can outlive this view, so the listener must be removed before the
    // view goes away.
    Settings::AimModeSettingsPresenter::OnAimModeChanged_Event.Unsubscribe(
        Engine::Action<Settings::AimMode>::Bind<&HudView::ApplyAimMode>(this));
    ScreenView::OnDisable();
}

void HudView::ApplyAimMode(Settings::AimMode mode)
{
    // Exactly one of the two objects is meant to be active: Manual turns the manual one on, and
    // any other mode the automatic one.
    const bool manual = mode == Settings::AimMode::Manual;
    SetObjectActive(_autoAimObject, !manual);
    SetObjectActive(_manualAimObject, manual);
}

// Clears the four action buttons while the player aims; the move joystick and auto-aim button
// stay.
void HudView::OnAimPressDown()
{
    HideView(_abilityButton);
    HideView(_jumpButton);
    HideView(_runButton);
    HideView(_switchShootModeButton);
}

// Shows the same four buttons without recalling their state before the press, so one hidden
// earlier by other code is shown as well.
void HudView::OnAimPressUp()
{
    ShowView(_abilityButton);
    ShowView(_jumpButton);
    ShowView(_runButton);
    ShowView(_switchShootModeButton);
}

// Overwrites every reference listed here, so an empty entry in parts clears the old one.
// _playerInventoryViewPresenter and _uiViews are not included and keep their values. Listeners are
// not moved: a new aim joystick is subscribed to at the next OnEnable.
void HudView::SetParts(const Parts& parts)
{
    _patronView = parts.patronView;
    _healthBar = parts.healthBar;
    _locationProgressBar = parts.locationProgressBar;
    _bossHpProgressBar = parts.bossHpProgressBar;
    _abilityButton = parts.abilityButton;
    _switchShootModeIcon = parts.switchShootModeIcon;
    _switchShootModeButton = parts.switchShootModeButton;
    _mainCanvas_Buttons = parts.mainCanvasButtons;
    _mainCanvas_Joysticks = parts.mainCanvasJoysticks;
    _moveJoystick = parts.moveJoystick;
    _aimJoystick = parts.aimJoystick;
    _autoAimButton = parts.autoAimButton;
    _autoAimObject = parts.autoAimObject;
    _manualAimObject = parts.manualAimObject;
    _jumpButton = parts.jumpButton;
    _runButton = parts.runButton;
    _questButton = parts.questButton;
    _pauseButton = parts.pauseButton;
    _inventoryButton = parts.inventoryButton;
    _heroesPresenter = parts.heroesPresenter;
}

void HudView::Register(Engine::TypeBuilder<HudView> type)
{
    // The field names are the keys for stored data, so renaming a member is harmless while
    // changing a string breaks the link to existing data.
    type.Base<ScreenView>()
        .Field("PatronView", &HudView::_patronView)
        .Field("HealthBar", &HudView::_healthBar)
        .Field("LocationProgressBar", &HudView::_locationProgressBar)
        .Field("BossHpProgressBar", &HudView::_bossHpProgressBar)
        .Field("AbilityButton", &HudView::_abilityButton)
        .Field("SwitchShootModeIcon", &HudView::_switchShootModeIcon)
        .Field("SwitchShootModeButton", &HudView::_switchShootModeButton)
        .Field("mainCanvas_Buttons", &HudView::_mainCanvas_Buttons)
        .Field("mainCanvas_Joysticks", &HudView::_mainCanvas_Joysticks)
        .Field("moveJoystick", &HudView::_moveJoystick)
        .Field("aimJoystick", &HudView::_aimJoystick)
        .Field("autoAimButton", &HudView::_autoAimButton)
        .Field("autoAimObject", &HudView::_autoAimObject)
        .Field("manualAimObject", &HudView::_manualAimObject)
        .Field("jumpButton", &HudView::_jumpButton)
        .Field("runButton", &HudView::_runButton)
        .Field("questButton", &HudView::_questButton)
        .Field("pauseButton", &HudView::_pauseButton)
        .Field("inventoryButton", &HudView::_inventoryButton)
        .Field("playerInventoryViewPresenter", &HudView::_playerInventoryViewPresenter)
        .Field("heroesPresenter", &HudView::_heroesPresenter)
        .Field("uiViews", &HudView::_uiViews);
}

static const Engine::TypeRegistration<HudView> s_type{"Game::Gameplay::HudView"};
// The HUD's part types are registered next to it; being static objects, these registrations run
// during static initialisation, without an explicit call.
static const Engine::TypeRegistration<JoystickView> s_joystick{"Game::Gameplay::JoystickView"};
static const Engine::TypeRegistration<PatronView> s_patronView{"Game::Gameplay::PatronView"};
static const Engine::TypeRegistration<BossProgressBar> s_bossBar{"Game::Gameplay::BossProgressBar"};

} // namespace Game::Gameplay
