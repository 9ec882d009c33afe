/*
 * Adds up the chance weights of the enemy and level tables and passes each sum with its table to
 * DrawByWeight, which picks one entry. A drawn enemy comes back as a pointer into the table, a
 * drawn level as a plain number with a fallback. The static objects at the end register the four
 * data types by name during static initialisation.
 */
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyWeightsConfig.h"

#include <fmt/format.h>

#include "Engine/Data/ReadContext.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/LocationEnemySpawnManager.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/WeightedDraw.h"

float EnemyWeightsConfig::GetTotalEnemyWeight() const {
    float total = 0.0f;
    for (const auto& weight : EnemyWeights) total += weight.ChanceWeight;
    return total;
}

// The result points into EnemyWeights, so it is valid only until that vector changes.
const EnemyWeight* EnemyWeightsConfig::GetRandomEnemy() const {
    return Game::Gameplay::DrawByWeight(EnemyWeights, GetTotalEnemyWeight());
}

void EnemyWeightsConfig::OnAfterDeserialize(const Engine::ReadContext& context) const {
    for (std::size_t i = 0; i < EnemyWeights.size(); ++i) {
        const float cost = EnemyWeights[i].Cost;
        // The negated test also refuses NaN, which `cost <= 0.0f` would let through.
        if (!(cost > 0.0f)) context.Fail(fmt::format("EnemyWeights[{0}] has the cost {1}; a cost must be above 0", i, cost));
    }
}

LocationEnemySpawnManager::LocationEnemySpawnManager() = default;

// shared_from_this needs a shared_ptr that already owns the object, so the constructor could not
// do this.
void LocationEnemySpawnManager::Awake() { s_instance = std::dynamic_pointer_cast<LocationEnemySpawnManager>(shared_from_this()); }

float LocationEnemySpawnManager::GetTotalLevelWeight() const {
    float total = 0.0f;
    for (const auto& weight : LevelWeights) total += weight.ChanceWeight;
    return total;
}

int LocationEnemySpawnManager::GetRandomLevel() const {
    // With level 1 weighing 3 and level 2 weighing 1, the total is 4; a draw of 3.5 passes the
    // running sum 3 and stops at 4, giving level 2.
    const LevelWeight* drawn = Game::Gameplay::DrawByWeight(LevelWeights, GetTotalLevelWeight());
    return drawn ? drawn->level : DEFAULT_LEVEL;
}

void LocationEnemySpawnManager::Register(Engine::TypeBuilder<LocationEnemySpawnManager> type) {
    type.Field("LevelWeights", &LocationEnemySpawnManager::LevelWeights)
        .Field("EnemyWeightsConfigs", &LocationEnemySpawnManager::EnemyWeightsConfigs)
        .Field("EnemySpawnConfigs", &LocationEnemySpawnManager::EnemySpawnConfigs);
}

static const Engine::TypeRegistration<EnemyWeight> s_weight{"EnemyWeight"};
static const Engine::TypeRegistration<EnemyWeightsConfig> s_weights{"EnemyWeightsConfig"};
static const Engine::TypeRegistration<LevelWeight> s_levelWeight{"LevelWeight"};
static const Engine::TypeRegistration<LocationEnemySpawnManager> s_manager{"LocationEnemySpawnManager"};
