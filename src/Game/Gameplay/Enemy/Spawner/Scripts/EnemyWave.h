#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay {

// One wave: its countdown starts once the spawner has at most EnemiesCountToSpawn enemies alive,
// lasts SpawningTime seconds (0: at once), then spawns one enemy per template in order.
// Data: "EnemiesCountToSpawn", "SpawningTime", "EnemyTemplates".
struct EnemyWave {
    int EnemiesCountToSpawn = 1;
    float SpawningTime = 1.0f;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> EnemyTemplates;

    static void Register(Engine::TypeBuilder<EnemyWave> type) {
        type.Field("EnemiesCountToSpawn", &EnemyWave::EnemiesCountToSpawn)
            .Field("SpawningTime", &EnemyWave::SpawningTime)
            .Field("EnemyTemplates", &EnemyWave::EnemyTemplates);
    }
};

} // namespace Game::Gameplay
