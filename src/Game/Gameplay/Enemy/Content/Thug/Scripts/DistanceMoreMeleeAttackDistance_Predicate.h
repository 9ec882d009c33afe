#pragma once

#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// False without the values or a target; otherwise true when the target is farther than MeleeAttackDistance.
class DistanceMoreMeleeAttackDistance_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;
};

} // namespace Game::Gameplay
