#pragma once

#include "Engine/Core/Component.h"
#include "Plugins/Corvel/UI/IViewInstaller.h"

namespace Corvel::UI {

// A view installer that lives on a scene object.
class SceneViewInstallerBase : public Engine::Component, public virtual IViewInstaller {};

} // namespace Corvel::UI
