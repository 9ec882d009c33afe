#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/CheckHeroLevel_LocationQuestConfig.h"

namespace Game::Meta {

// Watches a hero's level in the roster.
class CheckHeroLevel_LocationQuest : public LocationQuest {
public:
    explicit CheckHeroLevel_LocationQuest(std::shared_ptr<CheckHeroLevel_LocationQuestConfig> config);

    bool CanCompleteQuest() override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void OnLevelChanged(int level);

    std::shared_ptr<CheckHeroLevel_LocationQuestConfig> _config;
    std::shared_ptr<Corvel::Elements::ReactiveInt> _level;
    Engine::Action<int> _onLevelChanged;
};

} // namespace Game::Meta
