#pragma once

#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyPlacer.h"

// The Barfer's placer: nothing beyond the common set-up.
class Barfer_EnemyPlacer final : public EnemyPlacer {
public:
    static void Register(Engine::TypeBuilder<Barfer_EnemyPlacer> type) { type.Base<EnemyPlacer>(); }

protected:
    void OnSpawnEnemy(Corvel::Entities::SceneEntity&) override {}
};
