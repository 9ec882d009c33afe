#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Game::Meta {

// The step sequencer of a tutorial: the current step index (-1 before the first step) over a
// fixed number of steps. Its step handlers follow the events.
class TutorialState : public virtual Engine::Object {
public:
    TutorialState(int startIndex, int stepCount) : _currentStepIndex(startIndex), _stepCount(stepCount) {}

    Engine::Signal<int> OnStepStarted;
    Engine::Signal<int> OnStepFinished;
    Engine::Signal<> OnCompleted;

    int CurrentStepIndex() const noexcept { return _currentStepIndex; }
    int StepCount() const noexcept { return _stepCount; }
    bool IsCompleted() const noexcept { return _isCompleted; }

    // Moves to the next step: a step within the count is started, past it the tutorial
    // completes (again on every further call).
    void StartNextStep() {
        ++_currentStepIndex;
        if (_currentStepIndex < _stepCount) {
            OnStepStarted.Invoke(_currentStepIndex);
        } else {
            _isCompleted = true;
            OnCompleted.Invoke();
        }
    }

    void FinishStep(bool moveNext) {
        OnStepFinished.Invoke(_currentStepIndex);
        if (moveNext) StartNextStep();
    }

    bool IsStepPassed(int step) const noexcept { return step < _currentStepIndex; }

    // Sets the index without any event (a loaded tutorial).
    void SetupIndex(int index) noexcept { _currentStepIndex = index; }

private:
    int _currentStepIndex;
    int _stepCount;
    bool _isCompleted = false;
};

} // namespace Game::Meta
