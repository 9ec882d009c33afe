#pragma once

#include "Engine/Tasks/Routine.h"
#include "Game/Core/RoutineHost.h"

// Routines of tree nodes, which have no component of their own, run on the scene's routine host.
namespace Game::Gameplay::HostRoutines {

inline void Start(Engine::Routine routine, Engine::RoutineHandle& handle) {
    if (auto host = Game::Core::RoutineHost::Instance()) handle = host->StartRoutine(std::move(routine));
}

inline void Stop(Engine::RoutineHandle& handle) {
    if (auto host = Game::Core::RoutineHost::Instance()) host->StopRoutine(handle);
    handle = {};
}

} // namespace Game::Gameplay::HostRoutines
