#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Tasks/Routine.h"

namespace Engine {
class Transform;
}

namespace Game::Gameplay {

class EnemyService;

// Spawns its template at a random spawn point every spawnPeriod seconds for as long as it lives;
// isPause holds it. Data: "template", "spawnPoints", "spawnPeriod", "isPause".
class LoopEnemySpawner : public Engine::Component {
public:
    void SetTemplate(std::shared_ptr<Engine::ObjectTemplate> enemyTemplate) { _template = std::move(enemyTemplate); }
    void SetSpawnPeriod(float period) { _spawnPeriod = period; }
    void SetIsPause(bool isPause) { _isPause = isPause; }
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
    std::shared_ptr<EnemyService> _enemyService;
};

} // namespace Game::Gameplay
