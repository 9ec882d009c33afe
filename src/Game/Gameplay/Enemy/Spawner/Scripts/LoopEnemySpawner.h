#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine {
class Transform;
}

namespace Game::Gameplay {

class EnemyService;

// Spawns its template at a random spawn point every spawnPeriod seconds for as long as it lives;
// isPause holds it, and a period passes without a spawn while maxAliveEnemies of its enemies are
// alive. Data: "template", "spawnPoints", "spawnPeriod", "isPause", "maxAliveEnemies" (10).
class LoopEnemySpawner : public Engine::Component {
public:
    static constexpr int DEFAULT_MAX_ALIVE_ENEMIES = 10;

    void SetTemplate(std::shared_ptr<Engine::ObjectTemplate> enemyTemplate) { _template = std::move(enemyTemplate); }
    void SetSpawnPeriod(float period) { _spawnPeriod = period; }
    void SetIsPause(bool isPause) { _isPause = isPause; }
    void SetMaxAliveEnemies(int count) { _maxAliveEnemies = count; }
    // Its enemies still in the enemy service's active set.
    int AliveEnemiesCount();
    // The spawner's direct children, in order.
    void FindSpawnPoints();

    static void Register(Engine::TypeBuilder<LoopEnemySpawner> type);

protected:
    void Start() override;

private:
    Engine::Routine Loop();

    std::shared_ptr<Engine::ObjectTemplate> _template;
    std::vector<std::weak_ptr<Engine::Transform>> _spawnPoints;
    float _spawnPeriod = 2.0f;
    bool _isPause = false;
    int _maxAliveEnemies = DEFAULT_MAX_ALIVE_ENEMIES;
    std::vector<std::weak_ptr<Corvel::Entities::IEntity>> _spawned;
    std::shared_ptr<EnemyService> _enemyService;
};

} // namespace Game::Gameplay
