#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// In a module that waits: its door or trigger event calls Activate to load the next stretch.
class RegularMissionNextModuleDoor : public Engine::Component {
public:
    void Activate();
};

} // namespace Game::Gameplay
