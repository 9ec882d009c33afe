#pragma once

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// A gun detail's effect on its weapon, applied while the detail is installed.
class IDetailEffect : public virtual Engine::Object {
public:
    virtual void Apply(Corvel::Entities::IEntity& weapon, Corvel::Entities::IEntity& detail) = 0;
    virtual void Cancel(Corvel::Entities::IEntity& weapon, Corvel::Entities::IEntity& detail) = 0;
};

} // namespace Game::Gameplay
