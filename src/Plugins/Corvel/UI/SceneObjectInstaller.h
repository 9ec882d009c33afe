#pragma once

#include "Engine/Core/GameObject.h"
#include "Plugins/Corvel/UI/ValueInstaller.h"

namespace Corvel::UI {

// Puts a scene object into the view.
class SceneObjectInstaller : public ValueInstaller<Engine::GameObject> {
public:
    using ValueInstaller<Engine::GameObject>::ValueInstaller;
};

} // namespace Corvel::UI
