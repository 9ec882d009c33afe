#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyWave.h"

namespace Game::Gameplay {

// A wave spawner's list of waves. Data: "Waves".
class EnemySpawnConfig : public virtual Engine::Object {
public:
    std::vector<EnemyWave> Waves;

    static void Register(Engine::TypeBuilder<EnemySpawnConfig> type) { type.Field("Waves", &EnemySpawnConfig::Waves); }
};

} // namespace Game::Gameplay
