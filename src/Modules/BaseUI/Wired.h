#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/EngineObject.h"
#include "Engine/Core/Exceptions.h"

namespace Modules::BaseUI {

// Editor-wired references of views are held weakly (the scene owns its objects). A destroyed
// object reads as none.
using Engine::AliveOrNull;

// A reference the view cannot work without: a missing one is a configuration error, reported as
// a null reference naming the field rather than undefined behaviour.
template <class T>
std::shared_ptr<T> Wired(const std::weak_ptr<T>& reference, std::string_view field) {
    std::shared_ptr<T> object = AliveOrNull(reference);
    if (!object)
        throw Engine::NullReferenceException("The reference '" + std::string(field) + "' is not wired.");
    return object;
}

template <class T>
std::shared_ptr<T> Wired(const std::shared_ptr<T>& reference, std::string_view field) {
    if (!Engine::IsAlive(reference))
        throw Engine::NullReferenceException("The reference '" + std::string(field) + "' is not wired.");
    return reference;
}

} // namespace Modules::BaseUI
