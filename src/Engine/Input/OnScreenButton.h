#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Engine/UI/IPointerUpHandler.h"

namespace Engine::Input {

// A touch button on the HUD: its control (`controlPath`) reports 1 while a pointer is down on it.
class OnScreenButton : public Engine::Component, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
public:
    const std::string& ControlPath() const noexcept { return _controlPath; }
    void SetControlPath(std::string path) { _controlPath = std::move(path); }

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

    static void Register(Engine::TypeBuilder<OnScreenButton> type) {
        type.Field("controlPath", &OnScreenButton::_controlPath);
    }

protected:
    void OnDisable() override;

private:
    std::string _controlPath;
};

} // namespace Engine::Input
