#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyWeightsConfig.h"

namespace Game::Gameplay {
class EnemyService;
}
class EnemyPlacer;

// Spends a random budget on enemy placers drawn by weight, one per frame, each placed around a
// random child point and given a level drawn from the scene's LocationEnemySpawnManager.
// Data: "minTotalCost", "maxTotalCost", "enemyWeightsConfig", "locationEnemyWeightsConfigIndex",
// "useLocationEnemyConfigs", "spawnRadius".
class ByWeightEnemySpawner : public Engine::Component {
public:
    static constexpr float RAY_HEIGHT = 1.0f;
    static constexpr float RAY_LENGTH = 3.0f;

    void SetCosts(float minTotalCost, float maxTotalCost) {
        _minTotalCost = minTotalCost;
        _maxTotalCost = maxTotalCost;
    }
    void SetEnemyWeightsConfig(std::shared_ptr<EnemyWeightsConfig> config) { _enemyWeightsConfig = std::move(config); }
    void SetUseLocationEnemyConfigs(bool use) { _useLocationEnemyConfigs = use; }

    static void Register(Engine::TypeBuilder<ByWeightEnemySpawner> type);

protected:
    void Start() override;

private:
    Engine::Routine Spawn();
    void SpawnPlacer(const EnemyWeight& weight);

    float _minTotalCost = 0.0f;
    float _maxTotalCost = 100.0f;
    std::shared_ptr<EnemyWeightsConfig> _enemyWeightsConfig;
    int _locationEnemyWeightsConfigIndex = 0;
    bool _useLocationEnemyConfigs = true;
    float _spawnRadius = 2.0f;
    std::shared_ptr<Game::Gameplay::EnemyService> _enemyService;
};
