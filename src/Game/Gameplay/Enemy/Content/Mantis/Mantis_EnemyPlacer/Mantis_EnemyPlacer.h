#pragma once

#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyPlacer.h"

// The Mantis's placer: nothing beyond the common set-up.
class Mantis_EnemyPlacer final : public EnemyPlacer {
public:
    static void Register(Engine::TypeBuilder<Mantis_EnemyPlacer> type) { type.Base<EnemyPlacer>(); }

protected:
    void OnSpawnEnemy(Corvel::Entities::SceneEntity&) override {}
};
