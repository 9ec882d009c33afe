/*
 * Leads the player from the camp to the active point on the world map through a fixed chain of
 * button clicks, a timer and continued tips. OnStart enters the chain directly or after a dialog,
 * and each handler arms the next. Disarm removes the handlers at whatever link the chain has
 * reached.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tweens/Tween.h"
#include "Game/Meta/Camp/Tutorial/TutorialStepController.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Game/Meta/WorldMap/WorldMapModule.h"
#include "Game/Meta/WorldMap/WorldMapPointObject.h"
#include "Game/Meta/WorldMap/WorldMapPointsManager.h"
#include "Modules/BaseUI/BaseButton.h"

namespace Game::Meta {

// The last step: open the world map, find the first mission's point on it and start there.
class CampTutorialStep_GoToWorldMapMission : public TutorialStepController {
public:
    // Wiring done in code instead of the scene data.
    void SetWorldMap(const std::shared_ptr<WorldMapPointsManager>& points, const std::shared_ptr<WorldMapModule>& module) {
        _worldMapPointsManager = points;
        _worldMapModule = module;
    }

    static void Register(Engine::TypeBuilder<CampTutorialStep_GoToWorldMapMission> type);

protected:
    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void OnDialogEnd(std::string dialogId);
    void ShowOpenWorldMapTip();
    void OnWorldMapButtonClicked();
    void ShowWorldMapInfoTip();
    void OnWorldMapInfoTipContinued();
    void OnPointSelected();
    void OnStartMissionTipContinued();
    void ActivateCloseButton();
    void Disarm();

    std::weak_ptr<StartTutorialTip> _openWorldMapTip;
    std::weak_ptr<Modules::BaseUI::BaseButton> _worldMapButton;
    // Seconds from the button click to the first tip on the map.
    float _openWorldMapDuration = 2.0f;
    std::weak_ptr<StartTutorialTip> _worldMapInfoTip;
    std::weak_ptr<StartTutorialTip> _pointOnMapTip;
    std::weak_ptr<StartTutorialTip> _startMissionTip;
    std::weak_ptr<WorldMapPointsManager> _worldMapPointsManager;
    std::weak_ptr<WorldMapModule> _worldMapModule;
    std::string _dialogId;
    // Filled only when the map tip is continued, since the active point is looked up at that
    // moment; Disarm needs it to unsubscribe.
    std::weak_ptr<WorldMapPointObject> _worldMapPointObject;
    Engine::Tween _openWorldMapTimer;
};

} // namespace Game::Meta
