#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// A value a behaviour cannot work without: composing the entity without it is a programming
// error, so a missing value (or one of another type) throws instead of leaving a null behind.
template <class T>
std::shared_ptr<T> RequiredValue(const Corvel::Entities::IEntity& entity, int key) {
    std::shared_ptr<T> value = entity.GetValue<T>(key);
    if (!value)
        throw Engine::KeyNotFoundException("Entity '" + entity.Name() + "' has no value " + std::to_string(key) +
                                           " of the needed type");
    return value;
}

} // namespace Game::Gameplay
