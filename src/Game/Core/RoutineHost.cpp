#include "Game/Core/RoutineHost.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"

namespace Game::Core {

namespace {
std::weak_ptr<RoutineHost> s_instance;
}

std::shared_ptr<RoutineHost> RoutineHost::Instance() {
    auto instance = s_instance.lock();
    return Engine::IsAlive(instance) ? instance : nullptr;
}

void RoutineHost::Awake() {
    if (auto current = Instance(); current && current.get() != this) {
        Engine::Destroy(GameObject());
        return;
    }
    s_instance = std::dynamic_pointer_cast<RoutineHost>(shared_from_this());
}

static const Engine::TypeRegistration<RoutineHost> s_type{"Game::Core::RoutineHost"};

} // namespace Game::Core
