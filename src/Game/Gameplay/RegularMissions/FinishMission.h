#pragma once

#include "Engine/Core/Component.h"

namespace Game::Gameplay {

// Bound to the event that ends a generated mission: completes it through the mission controller.
class FinishMission : public Engine::Component {
public:
    void Finish();
};

} // namespace Game::Gameplay
