#pragma once

#include <memory>
#include <vector>

#include "Game/Gameplay/Player/Life/EntityType.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Lights the fuse once on the start request, and when it has burnt down blasts everything in its
// radius (flat or by percentage), then raises the explosion event.
class ExplosionBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    void StartTimer();
    void Explosion();

private:
    void OnMissingPercentage(Game::Gameplay::EntityType type);

    std::shared_ptr<Corvel::Elements::Timer> _timer;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _startExplosion;
    bool _listeningStart = false;
    bool _listeningTimer = false;
    std::vector<Game::Gameplay::EntityType> _reportedTypes;
};
