#pragma once

#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset.h"

namespace Game::Core {

// Holds while the entity is not rolling (RollAPI.IsRolling; no flag: not rolling).
class NotRollingCondition : public virtual Corvel::Extensions::IEntityConditionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;
};

} // namespace Game::Core
