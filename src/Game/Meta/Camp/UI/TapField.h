#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/UI/IPointerDownHandler.h"

namespace Game::Meta {

// The camp's background: a press on it closes what is open.
class TapField : public Engine::Component, public virtual Engine::UI::IPointerDownHandler {
public:
    Engine::Signal<> OnClicked;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
};

} // namespace Game::Meta
