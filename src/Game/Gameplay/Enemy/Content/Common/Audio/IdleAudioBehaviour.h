#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Audio/AudioListConfig.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Idle sounds every fromDuration to endDuration seconds (AudioAPI.AudioTimer, ticked by the
// template's timer installer) until the enemy dies. Data: "listConfig", "fromDuration" (5),
// "endDuration" (10).
class IdleAudioBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<IdleAudioBehaviour> type) {
        type.Field("listConfig", &IdleAudioBehaviour::_listConfig)
            .Field("fromDuration", &IdleAudioBehaviour::_fromDuration)
            .Field("endDuration", &IdleAudioBehaviour::_endDuration);
    }

private:
    void OnTimerCompleted();
    void OnDeath();
    void Restart();

    std::shared_ptr<Game::Core::AudioListConfig> _listConfig;
    float _fromDuration = 5.0f;
    float _endDuration = 10.0f;
    std::shared_ptr<Corvel::Elements::Timer> _timer;
    Corvel::Entities::IEntity* _entity = nullptr;
};

} // namespace Game::Gameplay
