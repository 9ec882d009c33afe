#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Game/Meta/Quests/LocationQuest.h"
#include "Game/Meta/Quests/MoveToMission_LocationQuestConfig.h"

namespace Game::Meta {

class WorldMapLocationViewPresenter;

// Waits, in the camp only, for travel from the world map to a map point.
class MoveToMission_LocationQuest : public LocationQuest {
public:
    explicit MoveToMission_LocationQuest(std::shared_ptr<MoveToMission_LocationQuestConfig> config);

    bool CanCompleteQuest() override;

protected:
    void OnStart() override;
    void OnComplete() override;

private:
    void MissionMoved(std::string pointId);

    std::shared_ptr<MoveToMission_LocationQuestConfig> _moveToMission_LocationConfig;
    std::weak_ptr<WorldMapLocationViewPresenter> _presenter;
    Engine::Action<std::string> _onMissionMoved;
};

} // namespace Game::Meta
