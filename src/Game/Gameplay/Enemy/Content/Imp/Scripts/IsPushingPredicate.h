#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// IsPushing (which the entity must hold), negated with isInverted. Data: "isInverted".
class IsPushingPredicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;

    static void Register(Engine::TypeBuilder<IsPushingPredicate> type) { type.Field("isInverted", &IsPushingPredicate::_isInverted); }

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay
