#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"

namespace Game::Meta {
class DialogManager;
} // namespace Game::Meta

// Starts a keyed dialog and raises the start, end and (after a delay) delayed-end events. It
// listens to the dialog manager's ends once at a time and matches the key it started, so a key
// switched to the next phrase meanwhile does not hide the end.
class StartDialogInteractive : public virtual Engine::Object, public std::enable_shared_from_this<StartDialogInteractive> {
public:
    std::string Dialog_LocalizationKey;
    Engine::UI::UIEvent<> OnDialogStart_Event;
    Engine::UI::UIEvent<> OnDialogEnd_Event;
    Engine::UI::UIEvent<> OnDialogEndDelayed_Event;

    ~StartDialogInteractive() override;

    void StartDialog();
    void OnDialogEnd(std::string dialogKey);
    // Ends the listening (the owner's destruction).
    void Dispose();

    bool IsListening() const noexcept { return !_manager.expired(); }
    void SetEndEventDelay(float seconds) { _endEventDelay = seconds; }

    // Puts the next of the phrases into the key, round again after the last; no phrases keep it.
    void AdvancePhrase(const std::vector<std::string>& phrases, int& index);

    static void Register(Engine::TypeBuilder<StartDialogInteractive> type);

private:
    float _endEventDelay = 0.0f;
    std::string _startedKey;
    std::weak_ptr<Game::Meta::DialogManager> _manager;
};
