/*
 * Ties a sound list and a hearing radius to one entity's death event, with Init and Dispose as the
 * two ends of the behaviour's life on that entity.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Audio/AudioListConfig.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A random death sound at the entity; enemies within the radius hear it.
// Data: "notifyRadius", "config".
class AudioDeathBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    AudioDeathBehaviour() = default;
    AudioDeathBehaviour(std::shared_ptr<Core::AudioListConfig> config, float notifyRadius)
        : _notifyRadius(notifyRadius), _config(std::move(config)) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<AudioDeathBehaviour> type);

private:
    void OnDeath();

    // Stays at this value for a default-constructed instance unless data sets it; the other
    // constructor replaces it.
    float _notifyRadius = 5.0f;
    std::shared_ptr<Core::AudioListConfig> _config;
    // A plain pointer that does not own the entity, so it must not be used after the entity is
    // gone.
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _deathEvent;
};

} // namespace Game::Gameplay
