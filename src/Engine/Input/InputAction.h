#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Input/InputBinding.h"
#include "Engine/Math/Vector2.h"

namespace Engine::Input {

// Button: performed when it goes down. Value: performed whenever its value changes to a non-zero one.
enum class InputActionType { Value = 0, Button = 1 };

// A named action read from its bindings' controls. Reads give the frame's sample: the binding
// with the largest actuation wins. A disabled action reads zero and is never pressed or performed.
class InputAction : public virtual Engine::Object {
public:
    InputAction() = default;
    InputAction(std::string name, InputActionType type, std::vector<InputBinding> bindings = {});

    const std::string& Name() const noexcept { return _name; }
    InputActionType Type() const noexcept { return _type; }
    const std::vector<InputBinding>& Bindings() const noexcept { return _bindings; }

    bool Enabled() const noexcept { return _enabled; }
    void Enable() noexcept { _enabled = true; }
    void Disable() noexcept { _enabled = false; }

    template <class T>
    T ReadValue() const;

    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    // Forgets the controls' present state: the action reads zero until one of its controls
    // reports something different (a held stick must be moved again).
    void Reset();

    static void Register(Engine::TypeBuilder<InputAction> type);

private:
    Engine::Vector2 Value(bool previous) const;
    void Resolve() const;
    bool Suppressed() const;

    std::string _name;
    InputActionType _type = InputActionType::Value;
    std::vector<InputBinding> _bindings;
    bool _enabled = false;

    // Control indices of the bindings (a composite takes four), resolved on first read.
    mutable std::vector<int> _controls;
    mutable std::uint64_t _generation = 0;
    mutable std::vector<Engine::Vector2> _resetValues; // control values at Reset
    mutable bool _reset = false;
};

template <>
Engine::Vector2 InputAction::ReadValue<Engine::Vector2>() const;
template <>
float InputAction::ReadValue<float>() const;
template <>
bool InputAction::ReadValue<bool>() const;

} // namespace Engine::Input
