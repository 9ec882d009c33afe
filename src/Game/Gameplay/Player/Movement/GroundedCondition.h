#pragma once

#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Core {

// Holds while the entity stands on ground (CoreAPI.IsGrounded; no flag: false).
class GroundedCondition : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Core
