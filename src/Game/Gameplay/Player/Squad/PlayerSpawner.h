#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

class HeroPrefabConfigs;
class Squad;

// Spawns heroes from their configured templates: the squad in slot order, or one hero.
class PlayerSpawner : public Engine::Component {
public:
    std::shared_ptr<Engine::Transform> SpawnPoint() const { return _spawnPoint.lock(); }
    void SetSpawnPoint(const std::shared_ptr<Engine::Transform>& spawnPoint) { _spawnPoint = spawnPoint; }
    void SetSquad(const std::shared_ptr<Squad>& squad) { _squad = squad; }

    // Empties the squad, adds each listed hero at its list position, then makes slot 0 active.
    void SpawnSquad(const std::vector<std::string>& heroIds);
    // Spawns the hero at the position (the spawn point for the zero vector); only slot 0's hero
    // is active, made the player and followed by the camera. Null when the hero cannot be made.
    std::shared_ptr<Corvel::Entities::SceneEntity> Spawn(const std::string& heroId, int slotIndex, Engine::Vector3 position);

    static void Register(Engine::TypeBuilder<PlayerSpawner> type);

private:
    std::weak_ptr<Engine::Transform> _spawnPoint;
    std::weak_ptr<Squad> _squad;
    std::shared_ptr<HeroPrefabConfigs> _heroPrefabConfigs;
};

} // namespace Game::Gameplay
