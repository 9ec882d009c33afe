#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Game/Gameplay/Player/Life/DamageType.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"

namespace Game::Gameplay {

// An entity's damage resistances: the fraction of incoming damage of a type that is taken away.
class IResistProvider : public virtual Engine::Object {
public:
    virtual bool TryGetResist(DamageType type, std::shared_ptr<Corvel::Elements::ReactiveFloat>& resist) const = 0;
};

} // namespace Game::Gameplay
