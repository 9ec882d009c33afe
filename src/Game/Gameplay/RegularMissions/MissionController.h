#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/RegularMissions/MissionActionsApplier.h"

namespace Game::Gameplay {

// Starts and ends the scene's mission. Ending runs the deferred actions, takes control from the
// player, hides the battle HUD and the quest tracker, shows the post-combat screen, stops game
// time and saves. Every service comes from the current gameplay context; a missing one is passed
// over. A second completion is ignored with a warning, until StartMission starts the mission anew.
class MissionController : public Engine::Component {
public:
    const std::shared_ptr<Gameplay::MissionActionsApplier>& MissionActionsApplier() const noexcept { return _missionActionsApplier; }

    void StartMission();
    void CompleteMission();
    bool IsCompleted() const noexcept { return _isCompleted; }

    void SetSelfStart(bool selfStart) noexcept { _selfStart = selfStart; }

    static void Register(Engine::TypeBuilder<MissionController> type);

protected:
    void Start() override;

private:
    bool _selfStart = false;
    bool _isCompleted = false;
    std::shared_ptr<Gameplay::MissionActionsApplier> _missionActionsApplier = std::make_shared<Gameplay::MissionActionsApplier>();
};

} // namespace Game::Gameplay
