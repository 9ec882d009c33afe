#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/Touch.h"
#include "Engine/Math/Vector2.h"

namespace Engine::Input {

// The devices' controls, by path ("<Keyboard>/space", "<Gamepad>/leftStick"), and the touches
// and the mouse. Devices (and tests) set what a control reports at any time; the frame samples
// it in its input phase, and everything read during the frame is that sample. A runtime service.
class InputSystem {
public:
    InputSystem();

    static InputSystem& Current();

    // What a control reports from now on (buttons 0 or 1, axes a float, sticks a vector).
    void SetValue(std::string_view path, Engine::Vector2 value);
    void SetValue(std::string_view path, float value) { SetValue(path, Engine::Vector2{value, 0.0f}); }
    void SetPressed(std::string_view path, bool pressed) { SetValue(path, pressed ? 1.0f : 0.0f); }

    // The frame's sample of a control (zero for a control never set).
    Engine::Vector2 ReadVector2(std::string_view path) const;
    float ReadFloat(std::string_view path) const { return ReadVector2(path).x; }
    bool IsPressed(std::string_view path) const;
    bool WasPressedThisFrame(std::string_view path) const;
    bool WasReleasedThisFrame(std::string_view path) const;

    // Fingers: a touch set on a finger begins (or moves) at the next sample; EndTouch ends it,
    // the ended touch is reported for one frame.
    void SetTouch(int fingerId, Engine::Vector2 position);
    void EndTouch(int fingerId);
    int TouchCount() const noexcept { return static_cast<int>(_touches.size()); }
    // Throws ArgumentOutOfRangeException for an index outside 0..TouchCount()-1.
    const Touch& GetTouch(int index) const;

    Engine::Vector2 MousePosition() const noexcept { return _mousePosition; }
    void SetMousePosition(Engine::Vector2 position) noexcept { _programmedMouse = position; }

    // Takes the sample (the frame calls it in its input phase).
    void Sample();

    // Controls by index, for the actions' cached bindings.
    int ControlIndex(std::string_view path);
    Engine::Vector2 CurrentValue(int index) const { return _controls[static_cast<std::size_t>(index)].current; }
    Engine::Vector2 PreviousValue(int index) const { return _controls[static_cast<std::size_t>(index)].previous; }
    // Differs between two services (a runtime reset), so cached indices can tell they are stale.
    std::uint64_t Generation() const noexcept { return _generation; }

    // A button counts as pressed at this actuation and above.
    static constexpr float PRESS_POINT = 0.5f;

private:
    struct Control {
        std::string path;
        Engine::Vector2 programmed = Engine::Vector2::Zero();
        Engine::Vector2 current = Engine::Vector2::Zero();
        Engine::Vector2 previous = Engine::Vector2::Zero();
    };
    struct Finger {
        int fingerId;
        Engine::Vector2 position;
        bool down;     // set and not ended
        bool reported; // has been in a sample
        bool endReported; // its end has been in a sample: it goes at the next
    };
    const Control* Find(std::string_view path) const;

    std::vector<Control> _controls;
    std::map<std::string, int, std::less<>> _index;
    std::vector<Finger> _fingers;
    std::vector<Touch> _touches;
    Engine::Vector2 _programmedMouse = Engine::Vector2::Zero();
    Engine::Vector2 _mousePosition = Engine::Vector2::Zero();
    std::uint64_t _generation;
};

} // namespace Engine::Input
