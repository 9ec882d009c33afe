#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/IPointerDownHandler.h"

namespace Game::Gameplay {

// An on-screen joystick as far as tutorials watch it: a press on it raises OnPressDown. Its
// stick handling comes with the HUD.
class JoystickView : public Engine::Component, public virtual Engine::UI::IPointerDownHandler {
public:
    Engine::Signal<> OnPressDown;

    void OnPointerDown(const Engine::UI::PointerEventData&) override { OnPressDown.Invoke(); }

    static void Register(Engine::TypeBuilder<JoystickView>) {}
};

} // namespace Game::Gameplay
