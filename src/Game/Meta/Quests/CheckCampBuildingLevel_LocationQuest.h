#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Quests/CheckCampBuildingLevel_LocationQuestConfig.h"
#include "Game/Meta/Quests/LocationQuest.h"

namespace Game::Meta {

// Waits for a camp building's level; a building already there completes the quest at its start.
class CheckCampBuildingLevel_LocationQuest : public LocationQuest {
public:
    explicit CheckCampBuildingLevel_LocationQuest(std::shared_ptr<CheckCampBuildingLevel_LocationQuestConfig> config);

    bool CanCompleteQuest() override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void OnLevelChanged(int level);
    void Unsubscribe();

    std::shared_ptr<CheckCampBuildingLevel_LocationQuestConfig> _config;
    // The building belongs to the camp scene.
    std::weak_ptr<CampBuilding> _campBuilding;
    // The level value subscribed to, held weakly: it goes with its building.
    std::weak_ptr<Corvel::Elements::ReactiveInt> _level;
    Engine::Action<int> _onLevelChanged;
};

} // namespace Game::Meta
