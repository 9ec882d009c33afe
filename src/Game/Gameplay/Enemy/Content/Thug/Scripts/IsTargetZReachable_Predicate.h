#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// A complete navigation path leads from the agent into the target's lane (its own x, the target's
// y and z); inverted with isInverted, but false without the values or a target. Data: "isInverted".
class IsTargetZReachable_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;

    static void Register(Engine::TypeBuilder<IsTargetZReachable_Predicate> type) {
        type.Field("isInverted", &IsTargetZReachable_Predicate::_isInverted);
    }

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay
