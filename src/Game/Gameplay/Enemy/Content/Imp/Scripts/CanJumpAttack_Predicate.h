#pragma once

#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// False without CanJumpAttack; otherwise its value.
class CanJumpAttack_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;
};

} // namespace Game::Gameplay
