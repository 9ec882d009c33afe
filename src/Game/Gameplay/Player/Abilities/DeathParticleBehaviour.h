/*
 * Declares a behaviour that pairs a particle template set from data with an entity's death event,
 * OnDeath being its private reaction.
 */
#pragma once

#include <memory>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Plays a particle effect from the pool where the entity dies. Data: "particlePrefab".
class DeathParticleBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<DeathParticleBehaviour> type) {
        // The key is separate from the member's name: the member can be renamed freely, but data
        // written with the old key depends on this string.
        type.Field("particlePrefab", &DeathParticleBehaviour::_particlePrefab);
    }

    std::shared_ptr<Engine::ObjectTemplate> _particlePrefab;

private:
    void OnDeath();

    // A bare pointer that owns nothing, so it does not keep the entity alive.
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _deathEvent;
};

} // namespace Game::Gameplay
