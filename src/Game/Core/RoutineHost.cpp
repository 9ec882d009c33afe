/*
 * Backs Instance with the scene singleton's slot, which Awake fills only when no other host holds
 * it.
 */
#include "Game/Core/RoutineHost.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneSingleton.h"
#include "Engine/Data/TypeRegistration.h"

namespace Game::Core {

namespace {
}

std::shared_ptr<RoutineHost> RoutineHost::Instance() {
    return Engine::SceneSingleton<RoutineHost>::Get();
}

void RoutineHost::Awake() {
    // Finding itself there is no conflict. The return keeps a host that is being destroyed from
    // replacing the live one.
    if (auto current = Instance(); current && current.get() != this) {
        Engine::Destroy(GameObject());
        return;
    }
    Engine::SceneSingleton<RoutineHost>::Register(std::dynamic_pointer_cast<RoutineHost>(shared_from_this()));
}

static const Engine::TypeRegistration<RoutineHost> s_type{"Game::Core::RoutineHost"};

} // namespace Game::Core
