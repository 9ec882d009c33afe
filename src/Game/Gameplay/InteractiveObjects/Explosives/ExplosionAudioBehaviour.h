/*
 * Plays a sound when its entity raises the explosion event, at the entity's position at that
 * moment. The subscription lasts from Init to Dispose.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Audio/AudioListConfig.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// The bang: a random clip of its list at full volume, heard by every enemy within its radius.
class ExplosionAudioBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    void SetConfig(std::shared_ptr<Game::Core::AudioListConfig> config, float notifyRadius) {
        _config = std::move(config);
        _notifyRadius = notifyRadius;
    }

    static void Register(Engine::TypeBuilder<ExplosionAudioBehaviour> type);

private:
    void OnExplosion();

    // Passed along with the sound when it is played; it doesn't affect the clip's volume, which is
    // fixed.
    float _notifyRadius = 1.0f;
    std::shared_ptr<Game::Core::AudioListConfig> _config;
    // Not owned: the entity must outlive the subscription, because OnExplosion dereferences it
    // unchecked.
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _onExplosionEvent;
};
