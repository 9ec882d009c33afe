#pragma once

#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// False without the values or a target; otherwise true when a navigation ray from the agent one dash step toward the target (right or left) is free; logs
// "Blocked first step" when it is not.
class CanReachFirstStepToTarget_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;
};

} // namespace Game::Gameplay
