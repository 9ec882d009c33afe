/*
 * Spawns an effect when the entity's explosion event is raised, which comes after the damage has
 * been dealt. Init takes the event from the entity and Dispose lets go of the subscription.
 */
#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// Takes the blast effect from the pool at the explosive's position when it explodes.
class ExplosionVFXBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    void SetEffect(std::shared_ptr<Engine::ObjectTemplate> effect) { _explosionVfx = std::move(effect); }

    static void Register(Engine::TypeBuilder<ExplosionVFXBehaviour> type);

private:
    void OnExplosion();

    std::shared_ptr<Engine::ObjectTemplate> _explosionVfx;
    // Set in Init and read when the event arrives, so that the effect appears where the explosive
    // is by then.
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _onExplosion;
};
