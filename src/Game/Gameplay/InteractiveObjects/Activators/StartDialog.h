#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Gameplay/InteractiveObjects/Activators/StartDialogInteractive.h"

// Starts its dialog when called: once, or, repeating, again after a wait with the next phrase.
class StartDialog : public Engine::Component {
public:
    void ActivateDialog();
    void RepeatDialog();

    bool CanActivate() const noexcept { return _canActivate; }
    const std::shared_ptr<StartDialogInteractive>& Interactive() const noexcept { return _startDialogInteractive; }
    void SetRepeat(bool repeat, std::vector<std::string> phrases, float repeatTime) {
        _repeatDialog = repeat;
        _repeatPhrases_LocalizationKeys = std::move(phrases);
        _repeatTime = repeatTime;
    }

    static void Register(Engine::TypeBuilder<StartDialog> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitRepeat();

    bool _repeatDialog = false;
    std::vector<std::string> _repeatPhrases_LocalizationKeys;
    int _repeatIndex = 0;
    float _repeatTime = 10.0f;
    std::optional<Engine::WaitForSeconds> _repeatTimer;
    bool _canActivate = true;
    // Set when the running dialog's phrase has been advanced already: the end of that dialog
    // does not advance it a second time.
    bool _phraseAdvanced = false;
    Engine::RoutineHandle _repeatRoutine;
    std::shared_ptr<StartDialogInteractive> _startDialogInteractive = std::make_shared<StartDialogInteractive>();
};
