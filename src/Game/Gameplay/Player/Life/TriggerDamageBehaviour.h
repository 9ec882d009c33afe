#pragma once

#include <memory>

#include "Engine/Physics/Collider.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

class TriggerSensor;

// An enemy projectile's contact: a player-tagged entity it enters takes the projectile's current
// damage (source Player, type Default); the projectile then ends unless the collider is on the
// "Enemy" or "EnemyBody" layer, so it flies through enemies and ends on anything else. Needs the
// trigger sensor at init; stays subscribed for the entity's life.
class TriggerDamageBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnEntered(const std::shared_ptr<Engine::Physics::Collider>& collider);

    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
