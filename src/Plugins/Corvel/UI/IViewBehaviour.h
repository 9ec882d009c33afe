#pragma once

#include <memory>

#include "Engine/Core/Object.h"

namespace Corvel::UI {

class IView;

// The marker under which view behaviours are added; the roles below derive from it.
class IViewBehaviour : public virtual Engine::Object {};

using ViewBehaviourPtr = std::shared_ptr<IViewBehaviour>;

} // namespace Corvel::UI
