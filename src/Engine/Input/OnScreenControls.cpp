/*
 * Feeds pointer events on HUD widgets into InputSystem, where actions read them like any device
 * control. A button writes 1 or 0. A stick records an origin on pointer down, turns later
 * positions into an offset in Move, and returns knob and control to zero in Release.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/OnScreenButton.h"
#include "Engine/Input/OnScreenStick.h"

namespace Engine::Input {

void OnScreenButton::OnPointerDown(const Engine::UI::PointerEventData&) { InputSystem::Current().SetPressed(_controlPath, true); }
void OnScreenButton::OnPointerUp(const Engine::UI::PointerEventData&) { InputSystem::Current().SetPressed(_controlPath, false); }
// InputSystem keeps the last value set, so a button disabled while held would otherwise stay
// pressed.
void OnScreenButton::OnDisable() { InputSystem::Current().SetPressed(_controlPath, false); }

void OnScreenStick::Start() {
    // The knob's resting place, from which Move offsets it and to which Release returns it.
    if (auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(Transform())) _startAnchored = rect->AnchoredPosition();
}

Engine::Vector2 OnScreenStick::Centre() const {
    const Engine::Vector3 p = Transform()->Position();
    return {p.x, p.y};
}

void OnScreenStick::OnPointerDown(const Engine::UI::PointerEventData& eventData) {
    _down = true;
    // With a static centre, pressing off-centre gives a value at once. Otherwise the origin is the
    // pointer itself and the first value is zero.
    _origin = _behaviour == StickBehaviour::ExactPositionWithStaticOrigin ? Centre() : eventData.position;
    Move(eventData.position);
}

void OnScreenStick::OnDrag(const Engine::UI::PointerEventData& eventData) {
    // Drags after a release or a disable are ignored until the next pointer down.
    if (_down) Move(eventData.position);
}

void OnScreenStick::OnPointerUp(const Engine::UI::PointerEventData&) { Release(); }

void OnScreenStick::OnDisable() {
    if (_down) Release();
}

void OnScreenStick::Move(Engine::Vector2 pointer) {
    // A zero or negative range would break the division below, so 1 is used instead.
    const float range = _movementRange > 0.0f ? _movementRange : 1.0f;
    Engine::Vector2 offset = pointer - _origin;
    // With range 50, origin (0, 0) and pointer (80, 0), the origin moves to (30, 0) and the value
    // is (1, 0). Pulling back to (70, 0) then gives 0.8 immediately.
    if (_behaviour == StickBehaviour::ExactPositionWithDynamicOrigin && offset.Magnitude() > range) {
        // The centre is dragged along behind the finger.
        _origin = pointer - offset.Normalized() * range;
        offset = pointer - _origin;
    }
    // For the static origins, a pointer 80 away with range 50 is cut to 50, giving length 1.
    offset = Engine::Vector2::ClampMagnitude(offset, range);
    _value = offset / range;
    if (auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(Transform())) rect->SetAnchoredPosition(_startAnchored + offset);
    InputSystem::Current().SetValue(_controlPath, _value);
}

void OnScreenStick::Release() {
    _down = false;
    _value = Engine::Vector2::Zero();
    if (auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(Transform())) rect->SetAnchoredPosition(_startAnchored);
    InputSystem::Current().SetValue(_controlPath, _value);
}

void OnScreenStick::Register(Engine::TypeBuilder<OnScreenStick> type) {
    type.Field("controlPath", &OnScreenStick::_controlPath)
        .Field("movementRange", &OnScreenStick::_movementRange)
        .Field("behaviour", &OnScreenStick::_behaviour);
}

static const Engine::TypeRegistration<OnScreenButton> s_button{"Engine::Input::OnScreenButton"};
static const Engine::TypeRegistration<OnScreenStick> s_stick{"Engine::Input::OnScreenStick"};

} // namespace Engine::Input
