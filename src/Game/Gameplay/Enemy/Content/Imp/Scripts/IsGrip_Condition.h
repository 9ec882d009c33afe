/*
 * Declares a condition asset whose Create returns a callback bound to one entity; each call of the
 * callback compares that entity's current IsGrip with the inversion setting.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Gameplay {

// IsGrip, negated with isInverted. Data: "isInverted".
class IsGrip_Condition final : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    static void Register(Engine::TypeBuilder<IsGrip_Condition> type) { type.Field("isInverted", &IsGrip_Condition::_isInverted); }

private:
    bool _isInverted = false;
};

} // namespace Game::Gameplay
