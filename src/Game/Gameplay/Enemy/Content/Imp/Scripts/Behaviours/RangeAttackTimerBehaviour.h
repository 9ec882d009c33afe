#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Listed by Imp templates beside the melee timers; the range-attack timer needs no wiring.
class RangeAttackTimerBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity&) override {}

    static void Register(Engine::TypeBuilder<RangeAttackTimerBehaviour>) {}
};

} // namespace Game::Gameplay
