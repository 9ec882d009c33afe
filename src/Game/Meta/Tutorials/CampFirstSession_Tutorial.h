#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Tutorials/TutorialState.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

// The camp's first-session tutorial. Nothing advances its state: only its first step has a
// handler, and StartTutorial / FinishBuildingTutorial are bound in the scene.
class CampFirstSession_Tutorial : public Engine::Component, public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override { Initialize(); }
    void Initialize();
    // Hides every screen and the camp navigation.
    void StartTutorial();
    void FinishBuildingTutorial();

    const std::shared_ptr<TutorialState>& State() const noexcept { return _tutorialState; }
    void Setup(int stepCount, int currentStepIndex) {
        _stepCount = stepCount;
        _currentStepIndex = currentStepIndex;
    }

    static void Register(Engine::TypeBuilder<CampFirstSession_Tutorial> type);

private:
    void OnStepStarted(int step);
    void FirstStep_CutsceneAndDialog();

    std::shared_ptr<TutorialState> _tutorialState;
    int _stepCount = 5;
    int _currentStepIndex = 0;
};

} // namespace Game::Meta
