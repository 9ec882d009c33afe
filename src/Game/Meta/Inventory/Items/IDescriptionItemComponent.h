#pragma once

#include <string>

#include "Engine/Core/Object.h"

namespace Game::Meta {

// A component that describes itself on the recipe screen.
class IDescriptionItemComponent : public virtual Engine::Object {
public:
    virtual std::string GetDescription() const = 0;
};

} // namespace Game::Meta
