#pragma once

#include "Engine/UI/IPointerDownHandler.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Meta {

// A button pressed through a world-space object: a pointer press clicks it while interactable.
class WorldSpaceButton : public Modules::BaseUI::SimpleButton, public virtual Engine::UI::IPointerDownHandler {
public:
    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
};

} // namespace Game::Meta
