#pragma once

#include "Game/Gameplay/Enemy/Content/Infected/Infected_EnemyPlacer/InfectedIdleAnimation.h"
#include "Game/Gameplay/Enemy/Spawner/Scripts/EnemyPlacer.h"

// The Infected's placer: the enemy starts in the configured pose, with the detection radius of
// that pose. Data: the placer's fields, "startAnimation", "idle_DetectRadius",
// "eatingOnTheFloor_DetectRadius", "knockInTheDoor_DetectRadius".
class Infected_EnemyPlacer final : public EnemyPlacer {
public:
    void SetStartAnimation(InfectedIdleAnimation animation) { _startAnimation = animation; }

    static void Register(Engine::TypeBuilder<Infected_EnemyPlacer> type);

protected:
    void OnSpawnEnemy(Corvel::Entities::SceneEntity& enemy) override;

private:
    InfectedIdleAnimation _startAnimation = InfectedIdleAnimation::Idle;
    float _idle_DetectRadius = 6.0f;
    float _eatingOnTheFloor_DetectRadius = 1.0f;
    float _knockInTheDoor_DetectRadius = 3.0f;
};
