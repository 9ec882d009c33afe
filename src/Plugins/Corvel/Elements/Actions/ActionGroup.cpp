/*
 * Passes the group's list to the shared InvokeAll helper and registers the type for use in data.
 */
#include "Plugins/Corvel/Elements/Actions/ActionGroup.h"

#include <utility>

#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"

namespace Corvel::Elements {

ActionGroup::ActionGroup(Actions actions) : _actions(std::move(actions)) {}

void ActionGroup::Invoke() { InvokeAll(_actions); }

void ActionGroup::Register(Engine::TypeBuilder<ActionGroup> type) {
    // Fills the same list that the constructor takes.
    type.Field("actions", &ActionGroup::_actions);
}

static const Engine::TypeRegistration<ActionGroup> s_type{"Corvel::Elements::ActionGroup"};

} // namespace Corvel::Elements
