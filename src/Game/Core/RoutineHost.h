#pragma once

#include <memory>

#include "Engine/Core/Component.h"

namespace Game::Core {

// The scene-wide host on which code without a component of its own runs frame-stepped routines
// (StartRoutine / StopRoutine). One per scene: a later one destroys its own object. Not kept
// across loads, so the next scene's host takes over once the old one is gone.
class RoutineHost : public Engine::Component {
public:
    // The live host, or null.
    static std::shared_ptr<RoutineHost> Instance();

protected:
    void Awake() override;
};

} // namespace Game::Core
