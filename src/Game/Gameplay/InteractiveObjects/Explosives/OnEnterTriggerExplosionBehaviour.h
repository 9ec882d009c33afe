#pragma once

#include <memory>

#include "Game/Gameplay/Player/Life/TriggerSensor.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Lights the fuse the first time a player, an enemy or an enemy's body walks into the trigger.
class OnEnterTriggerExplosionBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity&) override { StopListening(); }

private:
    void OnEntered(const Game::Gameplay::TriggerSensor::ColliderPtr& collider);
    void StopListening();

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Game::Gameplay::TriggerSensor> _sensor;
};
