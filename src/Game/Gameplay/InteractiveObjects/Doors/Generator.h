/*
 * Declares a component that ties a delay in seconds to the widgets showing its countdown, a pair
 * of lamp objects and an event for outside listeners. The setters fill in the scene references,
 * Activate is the public way in, and Countdown is a routine and so can spread its work over many
 * frames.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIEvent.h"
#include "Modules/BaseUI/BaseUIView.h"

// Counts down on its view before it switches something on (its scene event).
class Generator : public Engine::Component {
public:
    void Activate();

    void SetDelay(float seconds) { _delayToActivate = seconds; }
    void SetView(const std::shared_ptr<Modules::BaseUI::BaseUIView>& view, const std::shared_ptr<Engine::UI::Text>& text,
                 const std::shared_ptr<Engine::UI::Image>& progressBar) {
        _view = view;
        _timeRemaining_Text = text;
        _progressBar = progressBar;
    }
    void SetLamps(const std::shared_ptr<Engine::GameObject>& open, const std::shared_ptr<Engine::GameObject>& closed) {
        _lamps_Open = open;
        _lamps_Closed = closed;
    }
    // Handed out by reference, so listeners are added to the component's own event and not to a
    // copy.
    Engine::UI::UIEvent<>& ActivateEvent() noexcept { return _activate_Event; }

    static void Register(Engine::TypeBuilder<Generator> type);

private:
    Engine::Routine Countdown();

    float _delayToActivate = 0.0f;
    // The scene objects are held weakly here and below: this component doesn't keep them alive,
    // and each one must be locked and checked before use.
    std::weak_ptr<Modules::BaseUI::BaseUIView> _view;
    std::weak_ptr<Engine::UI::Text> _timeRemaining_Text;
    std::weak_ptr<Engine::UI::Image> _progressBar;
    std::weak_ptr<Engine::GameObject> _lamps_Open;
    std::weak_ptr<Engine::GameObject> _lamps_Closed;
    Engine::UI::UIEvent<> _activate_Event;
};
