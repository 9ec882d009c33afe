/*
 * Declares an installer that hands a wave spawner to a context, so that other code can reach the
 * spawner through the context instead of a direct link.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemySpawner.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Gameplay {

// Publishes the scene's wave spawner under GameContextAPI.EnemySpawner. Data: "enemySpawner".
class EnemySpawnerInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;
    void SetEnemySpawner(const std::shared_ptr<EnemySpawner>& spawner) { _enemySpawner = spawner; }

    static void Register(Engine::TypeBuilder<EnemySpawnerInstaller> type) {
        type.Field("enemySpawner", &EnemySpawnerInstaller::_enemySpawner);
    }

private:
    // Weak, so the installer does not keep the spawner alive.
    std::weak_ptr<EnemySpawner> _enemySpawner;
};

} // namespace Game::Gameplay
