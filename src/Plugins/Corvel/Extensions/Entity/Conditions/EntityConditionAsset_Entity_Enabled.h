#pragma once

#include "Plugins/Corvel/Extensions/Entity/Conditions/IEntityConditionAsset_Entity.h"

namespace Corvel::Extensions {

// The target is enabled (a missing target is not). Every record of this class hands out the
// same callback.
class EntityConditionAsset_Entity_Enabled : public virtual IEntityConditionAsset_Entity {
public:
    Callback Create(Entities::IEntity&) const override { return &IsEnabled; }

private:
    static bool IsEnabled(Entities::EntityPtr target) { return target && target->Enabled(); }
};

} // namespace Corvel::Extensions
