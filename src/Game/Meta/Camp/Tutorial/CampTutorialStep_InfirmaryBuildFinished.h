#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampBuilding.h"
#include "Game/Meta/Camp/Tutorial/TutorialStepController.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Meta {

// The third step: back at the infirmary once its build has run out, confirm the upgrade.
class CampTutorialStep_InfirmaryBuildFinished : public TutorialStepController {
public:
    // Wiring done in code instead of the scene data.
    void SetCampBuilding(const std::shared_ptr<CampBuilding>& building) { _campBuilding = building; }

    static void Register(Engine::TypeBuilder<CampTutorialStep_InfirmaryBuildFinished> type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void CheckVisit();
    void OnBuildingEntered();
    void OnMovingChanged(bool moving);
    void CheckBuild();
    void ShowFinishTip();
    void OnUpgradeFinished();
    void Disarm();

    std::weak_ptr<CampBuilding> _campBuilding;
    std::weak_ptr<StartTutorialTip> _finishBuildTip;
    bool _isVisitingOnStart = false;
};

} // namespace Game::Meta
