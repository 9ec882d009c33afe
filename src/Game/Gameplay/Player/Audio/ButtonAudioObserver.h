#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Audio/AudioListConfig.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Gameplay {

// At init, gives every button under the container (inactive ones too) a click sound: a random
// clip of the list. The handlers stay for the buttons' lifetime.
class ButtonAudioObserver : public virtual Corvel::Contexts::IInitSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;

    void SetAudioList(std::shared_ptr<Core::AudioListConfig> list) { _audioList = std::move(list); }
    void SetContainer(const std::shared_ptr<Engine::Transform>& container) { _container = container; }

    static void Register(Engine::TypeBuilder<ButtonAudioObserver> type);

private:
    std::shared_ptr<Core::AudioListConfig> _audioList;
    std::weak_ptr<Engine::Transform> _container;
};

} // namespace Game::Gameplay
