#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace EngineTesting {

// The first object below `object` named `name`, depth first (a child before the children after
// it); null when there is none.
inline std::shared_ptr<Engine::GameObject> FindByName(Engine::GameObject& object, const std::string& name) {
    auto transform = object.Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        auto child = transform->GetChild(i)->GameObject();
        if (child->Name() == name) return child;
        if (auto found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

} // namespace EngineTesting
