#pragma once

#include <memory>

#include "Engine/Core/Object.h"

namespace Game::Meta {

// One piece of an item's behaviour; every item clone gets its own copy.
class IItemComponent : public virtual Engine::Object {
public:
    virtual std::shared_ptr<IItemComponent> Clone() const = 0;
};

using ItemComponentPtr = std::shared_ptr<IItemComponent>;

} // namespace Game::Meta
