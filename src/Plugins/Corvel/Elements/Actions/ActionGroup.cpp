#include "Plugins/Corvel/Elements/Actions/ActionGroup.h"

#include <utility>

#include "Plugins/Corvel/Elements/Utils/Extensions.h"

namespace Corvel::Elements {

ActionGroup::ActionGroup(Actions actions) : _actions(std::move(actions)) {}

void ActionGroup::Invoke() { InvokeAll(_actions); }

} // namespace Corvel::Elements
