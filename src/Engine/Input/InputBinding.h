#pragma once

#include <string>

#include "Engine/Data/TypeBuilder.h"

namespace Engine::Input {

// One binding of an action: a control path ("<Gamepad>/leftStick", "<Keyboard>/space"), or, when
// `composite` is "2DVector", four button paths that make a direction (normalised, like a stick
// pushed fully).
struct InputBinding {
    std::string path;
    std::string composite;
    std::string up;
    std::string down;
    std::string left;
    std::string right;

    static void Register(Engine::TypeBuilder<InputBinding> type) {
        type.Field("path", &InputBinding::path)
            .Field("composite", &InputBinding::composite)
            .Field("up", &InputBinding::up)
            .Field("down", &InputBinding::down)
            .Field("left", &InputBinding::left)
            .Field("right", &InputBinding::right);
    }
};

} // namespace Engine::Input
