#pragma once

#include "Plugins/Corvel/Extensions/Entity/Aspects/IEntityAspect.h"

namespace Corvel::Extensions {

// An aspect kept as a configuration asset; its values and behaviours are the same objects for
// every entity it is applied to.
class ScriptableEntityAspectBase : public virtual IEntityAspect {};

} // namespace Corvel::Extensions
