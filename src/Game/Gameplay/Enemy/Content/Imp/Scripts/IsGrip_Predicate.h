#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// False without IsGrip; otherwise IsGrip, negated with isInverted. Data: "isInverted".
class IsGrip_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;

    static void Register(Engine::TypeBuilder<IsGrip_Predicate> type) { type.Field("isInverted", &IsGrip_Predicate::_isInverted); }

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay
