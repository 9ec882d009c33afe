#pragma once

#include "Engine/Core/Object.h"

namespace Corvel::Entities {

class IEntity;

// A configuration record that puts tags, values and behaviours into an entity.
class IEntityInstaller : public virtual Engine::Object {
public:
    virtual void Install(IEntity& entity) = 0;
};

} // namespace Corvel::Entities
