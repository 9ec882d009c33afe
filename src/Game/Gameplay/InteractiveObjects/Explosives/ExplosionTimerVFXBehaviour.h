/*
 * Listens to the same start request that lights the fuse and activates a scene object in response.
 * It doesn't watch the timer, so it knows nothing of when the fuse ends.
 */
#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Shows the fuse effect when the fuse is lit.
class ExplosionTimerVFXBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    void SetTimerParticles(const std::shared_ptr<Engine::GameObject>& particles) { _timerParticles = particles; }

    static void Register(Engine::TypeBuilder<ExplosionTimerVFXBehaviour> type);

private:
    void OnStart();

    // An object already in the scene, switched on and not created; if it has been destroyed, the
    // request is ignored.
    std::weak_ptr<Engine::GameObject> _timerParticles;
    std::shared_ptr<Corvel::Elements::IEvent<>> _startExplosion;
};
