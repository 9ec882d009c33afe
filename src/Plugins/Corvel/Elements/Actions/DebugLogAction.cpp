/*
 * Sends the configured message to the log and registers the action for data.
 */
#include "Plugins/Corvel/Elements/Actions/DebugLogAction.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/TypeRegistration.h"

namespace Corvel::Elements {

// An unconfigured message is empty, and the log call is still made.
void DebugLogAction::Invoke() { Engine::Log::Info(_message); }

void DebugLogAction::Register(Engine::TypeBuilder<DebugLogAction> type) {
    type.Field("message", &DebugLogAction::_message);
}

static const Engine::TypeRegistration<DebugLogAction> s_type{"Corvel::Elements::DebugLogAction"};

} // namespace Corvel::Elements
