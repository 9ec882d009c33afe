#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Gameplay/InteractiveObjects/TouchButton_Event.h"
#include "Game/Meta/Camp/Tutorial/TutorialStepController.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Meta {

// The first step: walk up to the survivor and touch her button. Also sets Roman's hit points
// when the opening dialog ends.
class CampTutorialStep_StartDialog : public TutorialStepController {
public:
    static void Register(Engine::TypeBuilder<CampTutorialStep_StartDialog> type);

protected:
    void OnStart() override;
    void OnStop() override;
    void OnDestroy() override;

private:
    void OnButtonZoneEntered();
    void OnMovingChanged(bool moving);
    void OnPlayerStopped();
    void OnTouch();
    void OnDialogEnd(std::string dialogId);
    void HideWorldMapButton();
    // Whether the step's own dialog is open and holds the player's control.
    bool IsOwnDialogOpen() const;
    void Disarm(bool keepDialogEnd);

    std::weak_ptr<TouchButton_Event> _lisaButtonEvent;
    std::weak_ptr<StartTutorialTip> _startTutorialTip;
    std::string _dialogId;
    std::weak_ptr<Engine::UI::CanvasGroup> _dialogButton_CanvasGroup;
    float _romanHealth = 0.0f;
};

} // namespace Game::Meta
