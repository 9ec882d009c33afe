/*
 * Holds what the gate's check point needs when it is replayed: a spawner with its delay, objects
 * to switch off and an EnemyPlacerDisabler. Wire fills all four from code and must run before
 * Apply for its values to count. The scene parts are referenced weakly, so the component owns none
 * of them.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawner.h"
#include "Game/_Dev/CheckPoints/EnemyPlacerDisabler.h"
#include "Game/_Dev/CheckPoints/ICheckPointSaveApplier.h"

namespace Game::Gameplay::CheckPoints {

// The gate: its wave spawner starts again after a delay, its objects go off and its placed
// enemies are removed.
class Gate_CheckPointSaveApplier : public Engine::Component, public virtual ICheckPointSaveApplier {
public:
    void Apply() override;

    // Null when the spawner was not set or no longer exists.
    std::shared_ptr<Gameplay::EnemySpawner> EnemySpawner() const { return _enemySpawner.lock(); }

    void Wire(const std::shared_ptr<Gameplay::EnemySpawner>& spawner, float spawnDelay,
              std::vector<std::weak_ptr<Engine::GameObject>> disableObjects, const std::shared_ptr<EnemyPlacerDisabler>& placerDisabler) {
        _enemySpawner = spawner;
        _spawnDelay = spawnDelay;
        // Replaces the former list as a whole, so a second Wire does not add to the first.
        _disableObjects = std::move(disableObjects);
        _placerDisabler = placerDisabler;
    }

    static void Register(Engine::TypeBuilder<Gate_CheckPointSaveApplier> type);

private:
    std::weak_ptr<Gameplay::EnemySpawner> _enemySpawner;
    float _spawnDelay = 5.0f;
    std::vector<std::weak_ptr<Engine::GameObject>> _disableObjects;
    std::weak_ptr<EnemyPlacerDisabler> _placerDisabler;
};

} // namespace Game::Gameplay::CheckPoints
