#include "Game/Meta/WorldMap/WorldMapPointsManager.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

static const Engine::TypeRegistration<WorldMapPointsManager> s_type{"Game::Meta::WorldMapPointsManager"};

namespace {
std::weak_ptr<WorldMapPointsManager> s_instance;
} // namespace

std::shared_ptr<WorldMapPointsManager> WorldMapPointsManager::Instance() {
    auto instance = s_instance.lock();
    return Engine::IsAlive(instance) ? instance : nullptr;
}

void WorldMapPointsManager::Awake() {
    if (!Instance()) s_instance = std::static_pointer_cast<WorldMapPointsManager>(shared_from_this());
}

void WorldMapPointsManager::OnDestroy() {
    if (s_instance.lock().get() == this) s_instance.reset();
}

} // namespace Game::Meta
