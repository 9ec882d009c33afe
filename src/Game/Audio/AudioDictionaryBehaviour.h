#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Audio/AudioDictionaryConfig.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Plays the configured sounds when the entity's animations raise their events: a random clip of
// the event's entry, positioned at the entity when it has a transform. It subscribes at init and
// stays subscribed for the entity's life (the dispatcher lives on the same object).
// Data: "audioDictionaryConfig".
class AudioDictionaryBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    AudioDictionaryBehaviour() = default;
    explicit AudioDictionaryBehaviour(std::shared_ptr<AudioDictionaryConfig> config) : _audioDictionaryConfig(std::move(config)) {}

    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<AudioDictionaryBehaviour> type);

private:
    std::shared_ptr<AudioDictionaryConfig> _audioDictionaryConfig;
};

} // namespace Game::Gameplay
