#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/UIEvent.h"

namespace Game::Meta {

// Carried by a camp figure that reacts when its dialog place is switched on or off.
class CampDialogUniqueSceneController : public Engine::Component {
public:
    void Activate() const { _onActivate_Event.Invoke(); }
    void Deactivate() const { _onDeactivate_Event.Invoke(); }

    Engine::UI::UIEvent<>& OnActivateEvent() noexcept { return _onActivate_Event; }
    Engine::UI::UIEvent<>& OnDeactivateEvent() noexcept { return _onDeactivate_Event; }

    static void Register(Engine::TypeBuilder<CampDialogUniqueSceneController> type) {
        type.Field("onActivate_Event", &CampDialogUniqueSceneController::_onActivate_Event)
            .Field("onDeactivate_Event", &CampDialogUniqueSceneController::_onDeactivate_Event);
    }

private:
    Engine::UI::UIEvent<> _onActivate_Event;
    Engine::UI::UIEvent<> _onDeactivate_Event;
};

} // namespace Game::Meta
