/*
 * Turns bindings into per-frame values read from the current InputSystem's samples. Value does the
 * work: it has Resolve bring the cached control indices up to date, asks Suppressed whether an
 * earlier Reset still holds, then picks the strongest binding. The pressed, released and performed
 * queries compare Value(false), this frame's sample, with Value(true), the one before.
 * InputActionAsset extends lookup and enabling to a list of actions, skipping null entries.
 */
#include "Engine/Input/InputAction.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"

namespace Engine::Input {

namespace {
constexpr const char* COMPOSITE_2D = "2DVector";
}

InputAction::InputAction(std::string name, InputActionType type, std::vector<InputBinding> bindings)
    : _name(std::move(name)), _type(type), _bindings(std::move(bindings)) {}

void InputAction::Resolve() const {
    InputSystem& system = InputSystem::Current();
    // Generations of real systems start at 1, so the initial 0 forces the first resolve, and a
    // replaced system forces another.
    if (_generation == system.Generation()) return;
    _controls.clear();
    for (const InputBinding& binding : _bindings) {
        if (binding.composite == COMPOSITE_2D) {
            // Value walks the indices in this same order, so the two loops must change together.
            _controls.push_back(system.ControlIndex(binding.up));
            _controls.push_back(system.ControlIndex(binding.down));
            _controls.push_back(system.ControlIndex(binding.left));
            _controls.push_back(system.ControlIndex(binding.right));
        } else {
            _controls.push_back(system.ControlIndex(binding.path));
        }
    }
    _generation = system.Generation();
    // A snapshot taken by Reset belongs to the old system's controls and is dropped with their
    // indices.
    _reset = false;
}

bool InputAction::Suppressed() const {
    if (!_reset) return false;
    const InputSystem& system = InputSystem::Current();
    for (std::size_t i = 0; i < _controls.size(); ++i) {
        const Engine::Vector2 now = system.CurrentValue(_controls[i]);
        // One changed control lifts the hold for the whole action, and it stays lifted until the
        // next Reset. The comparison uses the current sample even when Value was asked for the
        // previous one.
        if (now.x != _resetValues[i].x || now.y != _resetValues[i].y) {
            _reset = false;
            return false;
        }
    }
    return true;
}

Engine::Vector2 InputAction::Value(bool previous) const {
    if (!_enabled) return Engine::Vector2::Zero();
    Resolve();
    if (Suppressed()) return Engine::Vector2::Zero();
    const InputSystem& system = InputSystem::Current();
    auto read = [&](int index) { return previous ? system.PreviousValue(index) : system.CurrentValue(index); };
    Engine::Vector2 best = Engine::Vector2::Zero();
    float bestMagnitude = 0.0f;
    std::size_t c = 0;
    for (const InputBinding& binding : _bindings) {
        Engine::Vector2 value;
        if (binding.composite == COMPOSITE_2D) {
            const bool up = read(_controls[c]).x >= InputSystem::PRESS_POINT;
            const bool down = read(_controls[c + 1]).x >= InputSystem::PRESS_POINT;
            const bool left = read(_controls[c + 2]).x >= InputSystem::PRESS_POINT;
            const bool right = read(_controls[c + 3]).x >= InputSystem::PRESS_POINT;
            // Opposite buttons cancel out. Up and right together give (1, 1), normalised to about
            // (0.71, 0.71), so a diagonal is no stronger than a single direction.
            value = Engine::Vector2{(right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f), (up ? 1.0f : 0.0f) - (down ? 1.0f : 0.0f)}.Normalized();
            c += 4;
        } else {
            value = read(_controls[c]);
            c += 1;
        }
        const float magnitude = value.Magnitude();
        // The comparison is strict: on a tie the earlier binding wins, and with nothing actuated
        // the result stays zero.
        if (magnitude > bestMagnitude) {
            best = value;
            bestMagnitude = magnitude;
        }
    }
    return best;
}

template <>
Engine::Vector2 InputAction::ReadValue<Engine::Vector2>() const {
    return Value(false);
}

template <>
float InputAction::ReadValue<float>() const {
    // A sideways value keeps its sign: (-0.4, 0) reads -0.4. With a vertical part the result is a
    // length and not negative: (0.3, 0.4) reads 0.5.
    const Engine::Vector2 v = Value(false);
    // A float action bound to a stick reads how far it is pushed.
    return v.y == 0.0f ? v.x : v.Magnitude();
}

template <>
bool InputAction::ReadValue<bool>() const {
    return IsPressed();
}

bool InputAction::IsPressed() const { return Value(false).Magnitude() >= InputSystem::PRESS_POINT; }

bool InputAction::WasPressedThisFrame() const {
    // True only in the frame that crosses the press point, such as 0.4 before and 0.6 now.
    return Value(false).Magnitude() >= InputSystem::PRESS_POINT && Value(true).Magnitude() < InputSystem::PRESS_POINT;
}

bool InputAction::WasReleasedThisFrame() const {
    return Value(false).Magnitude() < InputSystem::PRESS_POINT && Value(true).Magnitude() >= InputSystem::PRESS_POINT;
}

bool InputAction::WasPerformedThisFrame() const {
    if (_type == InputActionType::Button) return WasPressedThisFrame();
    const Engine::Vector2 now = Value(false);
    const Engine::Vector2 before = Value(true);
    // Returning to zero does not count as performed, but moving from one non-zero value to another
    // does.
    return now.SqrMagnitude() > 0.0f && (now.x != before.x || now.y != before.y);
}

void InputAction::Reset() {
    // Resolving comes first because it may rebuild the index list and clear the reset flag; the
    // snapshot must match that list entry by entry.
    Resolve();
    const InputSystem& system = InputSystem::Current();
    _resetValues.resize(_controls.size());
    for (std::size_t i = 0; i < _controls.size(); ++i) _resetValues[i] = system.CurrentValue(_controls[i]);
    _reset = true;
}

void InputAction::Register(Engine::TypeBuilder<InputAction> type) {
    type.Field("name", &InputAction::_name).Field("type", &InputAction::_type).Field("bindings", &InputAction::_bindings);
}

std::shared_ptr<InputAction> InputActionAsset::FindAction(std::string_view name) const {
    // With duplicate names the first in the list wins.
    for (const auto& action : _actions)
        if (action && action->Name() == name) return action;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& action : _actions)
        if (action) action->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& action : _actions)
        if (action) action->Disable();
}

bool InputActionAsset::Enabled() const {
    // Null entries count as enabled, so an empty list gives true.
    return std::all_of(_actions.begin(), _actions.end(), [](const auto& a) { return !a || a->Enabled(); });
}

static const Engine::TypeRegistration<InputBinding> s_binding{"Engine::Input::InputBinding"};
static const Engine::TypeRegistration<InputAction> s_action{"Engine::Input::InputAction"};
static const Engine::TypeRegistration<InputActionAsset> s_asset{"Engine::Input::InputActionAsset"};

} // namespace Engine::Input
