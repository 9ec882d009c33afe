#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// Spawns the squad's heroes at its spawn point.
class PlayerSpawner : public Engine::Component {
public:
    std::shared_ptr<Engine::Transform> SpawnPoint() const { return _spawnPoint.lock(); }
    void SetSpawnPoint(const std::shared_ptr<Engine::Transform>& spawnPoint) { _spawnPoint = spawnPoint; }

    static void Register(Engine::TypeBuilder<PlayerSpawner> type) { type.Field("spawnPoint", &PlayerSpawner::_spawnPoint); }

private:
    std::weak_ptr<Engine::Transform> _spawnPoint;
};

} // namespace Game::Gameplay
