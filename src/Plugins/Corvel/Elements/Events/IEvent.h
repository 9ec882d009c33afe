#pragma once

#include "Plugins/Corvel/Elements/Actions/IAction.h"
#include "Plugins/Corvel/Elements/Reactive/IReactive.h"

namespace Corvel::Elements {

// Subscribable and invocable: raising an event is invoking it.
template <class... Args>
class IEvent : public virtual IReactive<Args...>, public virtual IAction<Args...> {};

} // namespace Corvel::Elements
