/*
 * Plays a shot sound whenever the weapon's shoot event fires. Init stores the weapon and its event
 * and subscribes, OnShoot uses both, and Dispose unsubscribes from the stored event.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Audio/AudioListConfig.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A random shot sound at the muzzle for each shot; enemies within the radius hear it.
// Data: "notifyRadius", "config".
class AudioShootBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    AudioShootBehaviour() = default;
    AudioShootBehaviour(std::shared_ptr<Core::AudioListConfig> config, float notifyRadius)
        : _notifyRadius(notifyRadius), _config(std::move(config)) {}

    void Init(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

    static void Register(Engine::TypeBuilder<AudioShootBehaviour> type);

private:
    void OnShoot();

    // Passed along with the sound as its notify radius; 1 unless data or the constructor sets
    // another.
    float _notifyRadius = 1.0f;
    std::shared_ptr<Core::AudioListConfig> _config;
    std::shared_ptr<Corvel::Elements::IEvent<>> _shootEvent;
    // Not owned: set in Init and dereferenced by OnShoot, so the weapon must outlive the
    // subscription.
    Corvel::Entities::IEntity* _gunEntity = nullptr;
};

} // namespace Game::Gameplay
