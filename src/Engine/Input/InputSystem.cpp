/*
 * Keeps a programmed value for each control, finger and the mouse, and publishes them once per
 * frame through Sample. Setters write only the programmed side, while the readers see the current
 * and previous samples, so answers stay the same within a frame. Paths map to positions in one
 * control list, which lets InputAction cache plain integers.
 */
#include "Engine/Input/InputSystem.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"

namespace Engine::Input {

namespace {
// Counted up before use, so the first system gets 1 and 0 stays free to mean "never resolved" in
// InputAction.
std::atomic<std::uint64_t> s_generations{0};
}

InputSystem::InputSystem() : _generation(++s_generations) {
    Runtime::Hooks().OnInput.Subscribe(Engine::Action<>::Bind<&InputSystem::Sample>(this));
}

InputSystem& InputSystem::Current() { return *Runtime::GetService<InputSystem>(); }

int InputSystem::ControlIndex(std::string_view path) {
    if (auto it = _index.find(path); it != _index.end()) return it->second;
    // The index is the position in the list: the third new path gets 2. Controls are not removed,
    // so an index holds for the life of this system.
    const int index = static_cast<int>(_controls.size());
    _controls.push_back({std::string(path)});
    _index.emplace(std::string(path), index);
    return index;
}

// Unlike ControlIndex this adds nothing for an unknown path. The pointer lasts only until a new
// control is added, which may move the list.
const InputSystem::Control* InputSystem::Find(std::string_view path) const {
    auto it = _index.find(path);
    return it == _index.end() ? nullptr : &_controls[static_cast<std::size_t>(it->second)];
}

void InputSystem::SetValue(std::string_view path, Engine::Vector2 value) {
    // Of several values set between two samples, the last one counts.
    _controls[static_cast<std::size_t>(ControlIndex(path))].programmed = value;
}

Engine::Vector2 InputSystem::ReadVector2(std::string_view path) const {
    const Control* control = Find(path);
    return control ? control->current : Engine::Vector2::Zero();
}

bool InputSystem::IsPressed(std::string_view path) const {
    const Control* control = Find(path);
    return control && control->current.Magnitude() >= PRESS_POINT;
}

bool InputSystem::WasPressedThisFrame(std::string_view path) const {
    const Control* control = Find(path);
    return control && control->current.Magnitude() >= PRESS_POINT && control->previous.Magnitude() < PRESS_POINT;
}

bool InputSystem::WasReleasedThisFrame(std::string_view path) const {
    const Control* control = Find(path);
    return control && control->current.Magnitude() < PRESS_POINT && control->previous.Magnitude() >= PRESS_POINT;
}

void InputSystem::SetTouch(int fingerId, Engine::Vector2 position) {
    for (Finger& finger : _fingers)
        if (finger.fingerId == fingerId && finger.down) {
            finger.position = position;
            return;
        }
    _fingers.push_back({fingerId, position, true, false, false});
}

void InputSystem::EndTouch(int fingerId) {
    for (Finger& finger : _fingers)
        if (finger.fingerId == fingerId && finger.down) finger.down = false;
}

const Touch& InputSystem::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount())
        throw ArgumentOutOfRangeException("Touch index " + std::to_string(index) + " is outside 0.." +
                                          std::to_string(TouchCount() - 1));
    return _touches[static_cast<std::size_t>(index)];
}

void InputSystem::Sample() {
    for (Control& control : _controls) {
        // The old sample must be saved before it is overwritten. Sampling twice in one frame would
        // make both equal and lose the press and release edges.
        control.previous = control.current;
        control.current = control.programmed;
    }
    _mousePosition = _programmedMouse;

    // Touches: the previous frame's ended ones go; the rest report their phase. The new list is
    // built behind the old one in the same storage, so a steady set of fingers allocates nothing.
    std::erase_if(_fingers, [](const Finger& f) { return f.endReported; });
    const std::size_t oldCount = _touches.size();
    // A finger held still, then moved, then lifted reports Began, Stationary, Moved and Ended in
    // successive samples, and is then gone. One set and ended between two samples reports Ended
    // alone.
    for (Finger& finger : _fingers) {
        TouchPhase phase = TouchPhase::Began;
        if (!finger.down) {
            phase = TouchPhase::Ended;
            finger.endReported = true;
        } else if (finger.reported) {
            phase = TouchPhase::Stationary;
            // Only the first oldCount entries are last frame's; this frame's are being added
            // behind them.
            for (std::size_t i = 0; i < oldCount; ++i)
                if (_touches[i].fingerId == finger.fingerId && !(_touches[i].position == finger.position)) phase = TouchPhase::Moved;
        }
        finger.reported = true;
        _touches.push_back({finger.fingerId, finger.position, phase});
    }
    _touches.erase(_touches.begin(), _touches.begin() + static_cast<std::ptrdiff_t>(oldCount));
}

} // namespace Engine::Input
