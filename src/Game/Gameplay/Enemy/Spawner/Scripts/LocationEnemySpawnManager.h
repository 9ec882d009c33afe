#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawnConfig.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyWeightsConfig.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/LevelWeight.h"

// The scene's level table and its shared weights and wave tables. Instance() is the last one
// created (kept weakly: none once its object is gone). Data: "LevelWeights", "EnemyWeightsConfigs",
// "EnemySpawnConfigs".
class LocationEnemySpawnManager : public Engine::Component {
public:
    LocationEnemySpawnManager();

    static std::shared_ptr<LocationEnemySpawnManager> Instance() { return s_instance.lock(); }

    std::vector<LevelWeight> LevelWeights;
    std::vector<std::shared_ptr<EnemyWeightsConfig>> EnemyWeightsConfigs;
    std::vector<std::shared_ptr<Game::Gameplay::EnemySpawnConfig>> EnemySpawnConfigs;

    // The level an enemy gets when the table draws nothing.
    static constexpr int DEFAULT_LEVEL = 1;

    float GetTotalLevelWeight() const;
    // The weighted draw; DEFAULT_LEVEL (with an error) when the total weight is not above 0.
    int GetRandomLevel() const;

    static void Register(Engine::TypeBuilder<LocationEnemySpawnManager> type);

protected:
    void Awake() override;

private:
    static inline std::weak_ptr<LocationEnemySpawnManager> s_instance;
};
