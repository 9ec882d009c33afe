#pragma once

#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyPlacer.h"

// The Thug's placer: nothing beyond the common set-up.
class Thug_EnemyPlacer final : public EnemyPlacer {
public:
    static void Register(Engine::TypeBuilder<Thug_EnemyPlacer> type) { type.Base<EnemyPlacer>(); }

protected:
    void OnSpawnEnemy(Corvel::Entities::SceneEntity&) override {}
};
