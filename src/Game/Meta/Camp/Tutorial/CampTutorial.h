#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialStep.h"
#include "Game/Meta/Tutorials/TutorialState.h"

namespace Game::Meta {

class DialogPointsController;
class LocationQuestConfig;
class WorldMapPointConfig;
class WorldMapPointsManager;

// The camp tutorial: one step state shared by every step component of the scene.
class CampTutorial : public virtual Engine::Object {
public:
    // The number of the camp tutorial's steps.
    static constexpr int STEP_COUNT = CAMP_TUTORIAL_STEP_COUNT;

    const std::shared_ptr<TutorialState>& State() const noexcept { return _state; }
    void SetState(std::shared_ptr<TutorialState> state) { _state = std::move(state); }

    // Run first by the camp context installer: a fresh state before any step, handed to every
    // active step component before they enable and listen to it.
    void Install();
    // Spawns the first mission's world-map point, opens the survivors, starts the quest line from
    // the configured location quest, then the first step.
    void LaunchFirstStep();

    // Wiring done in code instead of the scene data.
    void SetDialogPointsController(const std::shared_ptr<DialogPointsController>& c) { _dialogPointsController = c; }
    void SetLocationQuestConfig(std::shared_ptr<LocationQuestConfig> config) { _locationQuestConfig = std::move(config); }
    void SetWorldMapPoint(const std::shared_ptr<WorldMapPointsManager>& points, std::shared_ptr<WorldMapPointConfig> config) {
        _worldMapPointsManager = points;
        _worldMapPointConfig = std::move(config);
    }

    static void Register(Engine::TypeBuilder<CampTutorial> type);

private:
    std::shared_ptr<TutorialState> _state;
    std::weak_ptr<DialogPointsController> _dialogPointsController;
    std::shared_ptr<LocationQuestConfig> _locationQuestConfig;
    std::weak_ptr<WorldMapPointsManager> _worldMapPointsManager;
    std::shared_ptr<WorldMapPointConfig> _worldMapPointConfig;
};

} // namespace Game::Meta
