/*
 * Declares an installer whose single data field is a sound behaviour to be put on the grenade's
 * entity.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Player/Life/AudioDeathBehaviour.h"
#include "Plugins/Corvel/Entities/Installers/SceneEntityInstallerBase.h"

namespace Game::Gameplay {

// The grenade's death sound. Data: "audioDeathBehaviour".
class GrenadeInstaller : public Corvel::Entities::SceneEntityInstallerBase {
public:
    void Install(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<GrenadeInstaller> type) {
        // The key has to match the one used in data.
        type.Field("audioDeathBehaviour", &GrenadeInstaller::_audioDeathBehaviour);
    }

    // May be null; Install then adds nothing to the entity.
    std::shared_ptr<AudioDeathBehaviour> _audioDeathBehaviour;
};

} // namespace Game::Gameplay
