#pragma once

#include "Engine/Core/Object.h"

namespace Game::Gameplay::CheckPoints {

// What a completed check point replays; reached only through the check point's scene event.
class ICheckPointSaveApplier : public virtual Engine::Object {
public:
    virtual void Apply() = 0;
};

} // namespace Game::Gameplay::CheckPoints
