#pragma once

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Game/Utils/P.h"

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
        // Past the last step the index stays at the count, so repeated calls never overflow it.
        if (_currentStepIndex < _stepCount) ++_currentStepIndex;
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

    // Sets the index without any event (a loaded tutorial). A saved index outside -1 (before
    // the first step) .. the step count (completed) is clamped with a warning.
    void SetupIndex(int index) {
        const int clamped = std::clamp(index, -1, _stepCount);
        if (clamped != index)
            P::LogWarning(fmt::format("TutorialState: the saved step index {0} is outside -1..{1}; it is taken as {2}",
                                      index, _stepCount, clamped));
        _currentStepIndex = clamped;
    }

private:
    int _currentStepIndex;
    int _stepCount;
    bool _isCompleted = false;
};

} // namespace Game::Meta
