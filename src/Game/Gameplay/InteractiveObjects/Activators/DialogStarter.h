#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialogInteractive.h"

// What the dialog starters share: the dialog, the repeat settings and state, and the wait between
// repeats. Base is the component the starter is (a plain component or an interactive zone); the
// starter decides when to start and what a repeat does (RepeatDialog).
template <class Base>
class DialogStarter : public Base {
public:
    virtual void RepeatDialog() = 0;

    bool CanActivate() const noexcept { return _canActivate; }
    const std::shared_ptr<StartDialogInteractive>& Interactive() const noexcept { return _startDialogInteractive; }
    void SetRepeat(bool repeat, std::vector<std::string> phrases, float repeatTime) {
        _repeatDialog = repeat;
        _repeatPhrases_LocalizationKeys = std::move(phrases);
        _repeatTime = repeatTime;
    }

    static void Register(Engine::TypeBuilder<DialogStarter> type);

protected:
    void OnDestroy() override;

    // Makes the wait and, when repeating, has every end of the dialog call RepeatDialog.
    void ListenForRepeats();
    // The next phrase, then the wait again from now; closeMeanwhile keeps the starter from starting
    // until the wait is over.
    void AdvanceAndWait(bool closeMeanwhile);
    // The wait between repeats is over (the starter may start again).
    virtual void OnRepeatWaitOver() {}

    bool _repeatDialog = false;
    bool _canActivate = true;
    std::shared_ptr<StartDialogInteractive> _startDialogInteractive = std::make_shared<StartDialogInteractive>();

private:
    void OnDialogEnded() { RepeatDialog(); }
    Engine::Routine WaitRepeat(bool closeMeanwhile);

    std::vector<std::string> _repeatPhrases_LocalizationKeys;
    int _repeatIndex = 0;
    float _repeatTime = 10.0f;
    std::optional<Engine::WaitForSeconds> _repeatTimer;
    Engine::RoutineHandle _repeatRoutine;
};
