#pragma once

#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyPlacer.h"

// The Imp's placer: nothing beyond the common set-up.
class Imp_EnemyPlacer final : public EnemyPlacer {
public:
    static void Register(Engine::TypeBuilder<Imp_EnemyPlacer> type) { type.Base<EnemyPlacer>(); }

protected:
    void OnSpawnEnemy(Corvel::Entities::SceneEntity&) override {}
};
