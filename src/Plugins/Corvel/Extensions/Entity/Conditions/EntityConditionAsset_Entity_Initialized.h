#pragma once

#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset_Entity.h"

namespace Corvel::Extensions {

// The target is initialised (a missing target is not). Every record of this class hands out the
// same callback.
class EntityConditionAsset_Entity_Initialized : public virtual IEntityConditionAsset_Entity {
public:
    Callback Create(Entities::IEntity&) const override { return &IsInitialized; }

private:
    static bool IsInitialized(Entities::EntityPtr target) { return target && target->Initialized(); }
};

} // namespace Corvel::Extensions
