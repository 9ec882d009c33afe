/*
 * Holds a dialog id, one event for the start and one for the end, and a flag for each. Scene code
 * sets the id and reaches the events by reference, while the two private handlers receive the id
 * of a dialog.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"

namespace Game::Meta {
class DialogManager;
} // namespace Game::Meta

// Raises its scene events once each, when its dialog starts and when it ends.
class ByDialogActivator : public Engine::Component {
public:
    void SetDialogId(std::string id) { _dialogId = std::move(id); }
    Engine::UI::UIEvent<>& OnDialogStartEvent() noexcept { return _onDialogStart; }
    Engine::UI::UIEvent<>& OnDialogEndEvent() noexcept { return _onDialogEnd; }

    static void Register(Engine::TypeBuilder<ByDialogActivator> type);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnDialogStart(std::string dialogId);
    void OnDialogEnd(std::string dialogId);

    std::string _dialogId;
    Engine::UI::UIEvent<> _onDialogStart;
    Engine::UI::UIEvent<> _onDialogEnd;
    // Weak, so this component does not keep the manager alive; lock it and test the result before
    // each use.
    std::weak_ptr<Game::Meta::DialogManager> _manager;
    bool _startListened = false;
    bool _endListened = false;
};
