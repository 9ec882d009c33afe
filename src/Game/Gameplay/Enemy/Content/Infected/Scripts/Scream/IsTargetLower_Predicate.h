#pragma once

#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// False without a target; otherwise true when the target stands strictly below the enemy.
class IsTargetLower_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;
};

} // namespace Game::Gameplay
