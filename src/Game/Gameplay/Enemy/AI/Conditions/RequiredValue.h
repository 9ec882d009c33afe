#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Exceptions.h"

namespace Game::Gameplay {

// A value that every enemy using a condition must have: its absence is a template error, reported
// as a NullReferenceException naming the value.
template <class T>
const std::shared_ptr<T>& Require(const std::shared_ptr<T>& value, const char* name) {
    if (!value) throw Engine::NullReferenceException(std::string("The enemy has no ") + name);
    return value;
}

template <class T>
T& Require(T* value, const char* name) {
    if (!value) throw Engine::NullReferenceException(std::string("The enemy has no ") + name);
    return *value;
}

} // namespace Game::Gameplay
