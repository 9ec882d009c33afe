#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialogInteractive.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"

// Starts its dialog when the player walks in: once (then switches itself off), or, repeating,
// with the next phrase every wait after each end while the player stays.
class StartDialogTrigger : public IInteractiveZone {
public:
    void Initialize() override;
    void InteractiveZone_OnEnter() override;
    void InteractiveZone_OnExit() override {}
    void RepeatDialog();

    bool CanActivate() const noexcept { return _canActivate; }
    const std::shared_ptr<StartDialogInteractive>& Interactive() const noexcept { return _startDialogInteractive; }
    void SetRepeat(bool repeat, std::vector<std::string> phrases, float repeatTime) {
        _repeatDialog = repeat;
        _repeatPhrases_LocalizationKeys = std::move(phrases);
        _repeatTime = repeatTime;
    }

    static void Register(Engine::TypeBuilder<StartDialogTrigger> type);

protected:
    void OnDestroy() override;

private:
    Engine::Routine WaitRepeat();

    bool _repeatDialog = false;
    std::vector<std::string> _repeatPhrases_LocalizationKeys;
    int _repeatIndex = 0;
    float _repeatTime = 10.0f;
    std::optional<Engine::WaitForSeconds> _repeatTimer;
    bool _canActivate = true;
    Engine::RoutineHandle _repeatRoutine;
    std::shared_ptr<StartDialogInteractive> _startDialogInteractive = std::make_shared<StartDialogInteractive>();
};
