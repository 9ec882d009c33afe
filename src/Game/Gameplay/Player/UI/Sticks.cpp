/*
 * Drives the on-screen sticks: press highlighting, the knob's follow mode, a direction pointer and
 * a highlight tied to shooting. The field handler sends pointer events to the joystick view and
 * changes the highlight from the view's press signals, not from the pointer events themselves. The
 * direction view and the magnitude selector instead poll once per Update. Linked objects are weak
 * and locked at each use, so a missing one turns that step into nothing.
 */
#include <cmath>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Tasks/WaitForSeconds.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/UI/JoystickByMagnitudeSelector.h"
#include "Game/Gameplay/Player/UI/JoystickDirectionView.h"
#include "Game/Gameplay/Player/UI/JoystickFieldHandler.h"
#include "Game/Gameplay/Player/UI/ScreenStickInitializer.h"

namespace Game::Gameplay {

using Callback = Engine::Action<>;

void JoystickFieldHandler::Awake()
{
    // The view is released and the highlight cleared before subscribing, so the starting state is
    // set once, directly. The highlight is cleared even with no view.
    auto view = _joystickView.lock();
    if (view) view->Up();
    Unselect();
    if (!view) return;
    view->OnPressUp.Subscribe(Callback::Bind<&JoystickFieldHandler::Unselect>(this));
    view->OnPressDown.Subscribe(Callback::Bind<&JoystickFieldHandler::Select>(this));
    // Remembers the view subscribed to, so OnDestroy unsubscribes from that one even if
    // _joystickView has changed.
    _listened = view;
}

void JoystickFieldHandler::OnDestroy()
{
    // The callbacks hold a bare this; left subscribed, a view that outlives the handler would call
    // a destroyed object.
    if (auto view = _listened.lock()) {
        view->OnPressUp.Unsubscribe(Callback::Bind<&JoystickFieldHandler::Unselect>(this));
        view->OnPressDown.Unsubscribe(Callback::Bind<&JoystickFieldHandler::Select>(this));
    }
}

void JoystickFieldHandler::OnPointerDown(const Engine::UI::PointerEventData&)
{
    if (auto view = _joystickView.lock()) view->Down();
}

void JoystickFieldHandler::OnPointerUp(const Engine::UI::PointerEventData&)
{
    if (auto view = _joystickView.lock()) view->Up();
}

void JoystickFieldHandler::Select()
{
    if (auto component = _activeComponent.lock()) component->Select();
}

void JoystickFieldHandler::Unselect()
{
    if (auto component = _activeComponent.lock()) component->Unselect();
}

void JoystickFieldHandler::Register(Engine::TypeBuilder<JoystickFieldHandler> type)
{
    type.Field("joystickView", &JoystickFieldHandler::_joystickView).Field("activeComponent", &JoystickFieldHandler::_activeComponent);
}

void ScreenStickInitializer::OnEnable() { StartRoutine(SetMode()); }

Engine::Routine ScreenStickInitializer::SetMode()
{
    // The stick is locked only after the wait, since it may be destroyed during the delay.
    co_await Engine::WaitForSeconds(DELAY);
    if (auto stick = _stick.lock()) stick->SetBehaviour(Engine::Input::StickBehaviour::ExactPositionWithStaticOrigin);
}

void ScreenStickInitializer::Register(Engine::TypeBuilder<ScreenStickInitializer> type)
{
    type.Field("stick", &ScreenStickInitializer::_stick);
}

static const Engine::TypeRegistration<JoystickFieldHandler> s_fieldHandler{"Game::Gameplay::JoystickFieldHandler"};
static const Engine::TypeRegistration<ScreenStickInitializer> s_stickInitializer{"Game::Gameplay::ScreenStickInitializer"};

} // namespace Game::Gameplay

float JoystickDirectionView::Angle(float stickX, float stickY, float centerX, float centerY)
{
    // Converts radians to degrees and shifts by 90 so that a knob straight above the centre gives
    // 0. A knob to the right gives 0 - 90 = -90, to the left 180 - 90 = 90, and below -90 - 90 =
    // -180. A knob exactly on the centre gives -90, as atan2(0, 0) is 0.
    return std::atan2(stickY - centerY, stickX - centerX) * 57.29578f - 90.0f;
}

void JoystickDirectionView::Update()
{
    auto stick = _stickTransform.lock();
    auto center = _centerTransform.lock();
    auto target = _targetTransform.lock();
    // All three transforms are needed; if one is gone the target keeps its last rotation.
    if (!stick || !center || !target) return;
    const Engine::Vector3 knob = stick->Position();
    const Engine::Vector3 origin = center->Position();
    // Turns about z alone, setting the rotation outright, so x and y tilt on the target is
    // overwritten with zero.
    target->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, Angle(knob.x, knob.y, origin.x, origin.y)));
}

void JoystickDirectionView::Register(Engine::TypeBuilder<JoystickDirectionView> type)
{
    type.Field("stickTransform", &JoystickDirectionView::_stickTransform)
        .Field("centerTransform", &JoystickDirectionView::_centerTransform)
        .Field("targetTransform", &JoystickDirectionView::_targetTransform);
}

void JoystickByMagnitudeSelector::Update()
{
    // Retries on every Update until the context offers a handler that is a PlayerInputHandler; the
    // cast gives null for no handler or another kind. Once found, the lookup is not repeated, even
    // if the manager later expires.
    if (!_init) {
        auto context = Game::Core::Player::GameContext::Instance();
        auto handler = context ? Corvel::Contexts::GameContextAPI::GetPlayerInputHandler(*context) : nullptr;
        auto playerHandler = std::dynamic_pointer_cast<Game::Core::PlayerInputHandler>(handler);
        if (!playerHandler) return;
        _playerInputManager = playerHandler->GetPlayerInputManager();
        _init = true;
    }
    auto manager = _playerInputManager.lock();
    if (!manager) return;
    const bool down = manager->GetShootDown();
    // Acts only on a change. Starting from false, the readings false, true, true, false call
    // SetSelectState twice: true on the second and false on the fourth.
    if (down == _isActive) return;
    _isActive = down;
    if (auto component = _activeComponent.lock()) component->SetSelectState(down);
}

void JoystickByMagnitudeSelector::Register(Engine::TypeBuilder<JoystickByMagnitudeSelector> type)
{
    // isActive is a field as well, so its loaded value decides whether the first reading counts as
    // a change.
    type.Field("playerInputManager", &JoystickByMagnitudeSelector::_playerInputManager)
        .Field("activeComponent", &JoystickByMagnitudeSelector::_activeComponent)
        .Field("isActive", &JoystickByMagnitudeSelector::_isActive);
}

// These two classes live in the global namespace, so their registered names have no prefix.
static const Engine::TypeRegistration<JoystickDirectionView> s_directionView{"JoystickDirectionView"};
static const Engine::TypeRegistration<JoystickByMagnitudeSelector> s_magnitudeSelector{"JoystickByMagnitudeSelector"};
