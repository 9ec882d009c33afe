/*
 * Pairs a pointer-down with the pointer-up that follows it and fires one event for the pair, so a
 * release without a press before it does nothing.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"
#include "Engine/UI/UIEvent.h"

namespace Game::Meta {

// Raises its scene event when a press on its object is released.
class JustTouchButton : public Engine::Component, public virtual Engine::UI::IPointerDownHandler, public virtual Engine::UI::IPointerUpHandler {
public:
    Engine::UI::UIEvent<>& Touch() noexcept { return _touch; }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    static void Register(Engine::TypeBuilder<JustTouchButton> type);

private:
    Engine::UI::UIEvent<> _touch;
    // Set by OnPointerDown and cleared by OnPointerUp before the event fires.
    bool _isPressed = false;
};

} // namespace Game::Meta
