#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// A test hook bound in the editor: asks the time service for the world time.
class t_GetTime : public Engine::Component {
public:
    void GetWorldtime();
};

} // namespace Game::Gameplay
