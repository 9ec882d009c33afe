#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Audio/AudioListConfig.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Core {

// Plays a footstep on each "step" event of the entity's animations: positioned within 10 m for
// anyone but the player; for the player a sound the enemies within `notifyRadius` also hear
// while it runs. Data: "notifyRadius", "stepList".
class StepAudioBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    // How far the steps of others are heard.
    static constexpr float STEP_MAX_DISTANCE = 10.0f;

    StepAudioBehaviour() = default;
    explicit StepAudioBehaviour(std::shared_ptr<AudioListConfig> stepList) : _stepList(std::move(stepList)) {}
    ~StepAudioBehaviour() override;

    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<StepAudioBehaviour> type);

private:
    void OnStep();

    float _notifyRadius = 5.0f;
    std::shared_ptr<AudioListConfig> _stepList;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::weak_ptr<Game::Gameplay::AnimatorDispatcher> _dispatcher;
};

} // namespace Game::Core
