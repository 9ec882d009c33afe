#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Audio/AudioListConfig.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// On "scream" a random clip of the list as a plain one-shot at volume 1. Data: "screamList".
class ScreamAudioBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ScreamAudioBehaviour> type) {
        type.Field("screamList", &ScreamAudioBehaviour::_screamList);
    }

private:
    void OnScream();

    std::shared_ptr<Game::Core::AudioListConfig> _screamList;
};

} // namespace Game::Gameplay
