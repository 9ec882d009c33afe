#include "Plugins/Corvel/Elements/Actions/DebugLogAction.h"

#include "Engine/Core/Log.h"

namespace Corvel::Elements {

void DebugLogAction::Invoke() { Engine::Log::Info(_message); }

} // namespace Corvel::Elements
