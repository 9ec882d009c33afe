#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/UI/IPointerDownHandler.h"
#include "Modules/BaseUI/FadeScaleUIView.h"

namespace Game::Gameplay {

// An on-screen stick's view: its press events and its knob. The open and close hooks do nothing,
// so an immediate hide leaves the stick active, transparent and not interactive, while the fading
// show and hide still switch its object on and off. A press on the stick itself raises
// OnPressDown as well.
class JoystickView : public Modules::BaseUI::FadeScaleUIView, public virtual Engine::UI::IPointerDownHandler {
public:
    Engine::Signal<> OnPressDown;
    Engine::Signal<> OnPressUp;

    // Each raises only when the event has subscribers.
    void Down() {
        if (!OnPressDown.Empty()) OnPressDown.Invoke();
    }
    void Up() {
        if (!OnPressUp.Empty()) OnPressUp.Invoke();
    }
    // The knob back at anchored (0, 0).
    void ResetPosition();

    void OnOpen() override {}
    void OnClose() override {}
    void OnPointerDown(const Engine::UI::PointerEventData&) override { OnPressDown.Invoke(); }

    void SetHandle(const std::shared_ptr<Engine::RectTransform>& handle) { _handle = handle; }

    static void Register(Engine::TypeBuilder<JoystickView> type) {
        type.Base<Modules::BaseUI::FadeScaleUIView>().Field("handle", &JoystickView::_handle);
    }

private:
    std::weak_ptr<Engine::RectTransform> _handle;
};

} // namespace Game::Gameplay
