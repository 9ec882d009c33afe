/*
 * Holds a start and a completion event, each behind its own flag. OnStart and OnComplete raise
 * their event only while its flag is on, so listeners can stay attached to an event that is
 * switched off.
 */
#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/UIEvent.h"

namespace Game::Meta {

// A pair of optional scene events other components' data can hold; called from scene events.
class SceneEventsComponent {
public:
    void OnStart() const {
        if (_onStartEvent) _onStart.Invoke();
    }
    void OnComplete() const {
        if (_onCompleteEvent) _onComplete.Invoke();
    }

    // Gives direct access to the event whatever its flag says; invoking it through this reference
    // bypasses the flag.
    Engine::UI::UIEvent<>& OnStartEvent() noexcept { return _onStart; }
    Engine::UI::UIEvent<>& OnCompleteEvent() noexcept { return _onComplete; }
    void SetUseEvents(bool onStart, bool onComplete) noexcept {
        _onStartEvent = onStart;
        _onCompleteEvent = onComplete;
    }

    static void Register(Engine::TypeBuilder<SceneEventsComponent> type) {
        type.Field("onStartEvent", &SceneEventsComponent::_onStartEvent)
            .Field("onStart", &SceneEventsComponent::_onStart)
            .Field("onCompleteEvent", &SceneEventsComponent::_onCompleteEvent)
            .Field("onComplete", &SceneEventsComponent::_onComplete);
    }

private:
    // Both flags start off, so a component without data raises nothing.
    bool _onStartEvent = false;
    Engine::UI::UIEvent<> _onStart;
    bool _onCompleteEvent = false;
    Engine::UI::UIEvent<> _onComplete;
};

} // namespace Game::Meta
