#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/CheckHeroHealth_LocationQuestConfig.h"

namespace Game::Meta {

// Watches a hero's hit points in the roster.
class CheckHeroHealth_LocationQuest : public LocationQuest {
public:
    explicit CheckHeroHealth_LocationQuest(std::shared_ptr<CheckHeroHealth_LocationQuestConfig> config);

    bool CanCompleteQuest() override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void OnHealthChanged(float health);

    std::shared_ptr<CheckHeroHealth_LocationQuestConfig> _config;
    std::shared_ptr<Corvel::Elements::ReactiveFloat> _health;
    Engine::Action<float> _onHealthChanged;
};

} // namespace Game::Meta
