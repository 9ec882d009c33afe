#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Quests/LocationQuestConfig.h"

namespace Game::Meta {

// Jumps the quest line to its location quest when the player is healthy enough; CheckHealth is
// bound in the scene and acts only while the game is in play.
class CompleteLocationTaskByHeroHealtth : public Engine::Component {
public:
    void CheckHealth();

    void Setup(std::shared_ptr<LocationQuestConfig> config, float minHealth) {
        _locationQuestConfig = std::move(config);
        _minHealth = minHealth;
    }

    static void Register(Engine::TypeBuilder<CompleteLocationTaskByHeroHealtth> type);

private:
    std::shared_ptr<LocationQuestConfig> _locationQuestConfig;
    float _minHealth = 0.0f;
};

} // namespace Game::Meta
