#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Input/InputAction.h"

namespace Engine::Input {

// A configuration asset of named actions (field `actions`).
class InputActionAsset : public virtual Engine::Object {
public:
    InputActionAsset() = default;
    explicit InputActionAsset(std::vector<std::shared_ptr<InputAction>> actions) : _actions(std::move(actions)) {}

    const std::vector<std::shared_ptr<InputAction>>& Actions() const noexcept { return _actions; }
    // The action of exactly this name, or null.
    std::shared_ptr<InputAction> FindAction(std::string_view name) const;
    void Enable();
    void Disable();
    // True when every action is enabled.
    bool Enabled() const;

    static void Register(Engine::TypeBuilder<InputActionAsset> type) {
        type.Field("actions", &InputActionAsset::_actions);
    }

private:
    std::vector<std::shared_ptr<InputAction>> _actions;
};

} // namespace Engine::Input
