#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Meta {

// Caps or sets a hero's hit points before a tutorial fight; SetHealth is bound in the scene.
class EqualizeHeroHealth_Tutorial : public Engine::Component {
public:
    // After the delay of scaled time when there is one, else at once.
    void SetHealth();
    void EqualizeHP();

    void Setup(std::string heroId, bool setHeroManual, float maxHealth, bool setMax, float delay) {
        _heroId = std::move(heroId);
        _setHeroManual = setHeroManual;
        _maxHealth = maxHealth;
        _setMax = setMax;
        _delay = delay;
    }

    static void Register(Engine::TypeBuilder<EqualizeHeroHealth_Tutorial> type);

private:
    std::string _heroId;
    // That hero's data instead of the current player.
    bool _setHeroManual = false;
    float _maxHealth = 0.0f;
    // Set exactly instead of capping.
    bool _setMax = false;
    float _delay = 0.0f;
};

} // namespace Game::Meta
