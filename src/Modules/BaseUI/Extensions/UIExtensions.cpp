#include "Modules/BaseUI/Extensions/ButtonExtensions.h"
#include "Modules/BaseUI/Extensions/SliderExtensions.h"
#include "Modules/BaseUI/Extensions/ToggleExtensions.h"
#include "Modules/BaseUI/Extensions/UIExtensions.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

void ButtonExtensions::Subscribe(const std::shared_ptr<Engine::UI::Button>& button, const Engine::Action<>& action) {
    Wired(button, "button")->OnClick().AddListener(action);
}

void ButtonExtensions::Unsubscribe(const std::shared_ptr<Engine::UI::Button>& button, const Engine::Action<>& action) {
    Wired(button, "button")->OnClick().RemoveListener(action);
}

void ButtonExtensions::RemoveAllSubscribers(const std::shared_ptr<Engine::UI::Button>& button) {
    Wired(button, "button")->OnClick().RemoveAllListeners();
}

void SliderExtensions::Subscribe(const std::shared_ptr<Engine::UI::Slider>& slider, const Engine::Action<float>& action) {
    Wired(slider, "slider")->OnValueChanged().AddListener(action);
}

void SliderExtensions::Unsubscribe(const std::shared_ptr<Engine::UI::Slider>& slider,
                                   const Engine::Action<float>& action) {
    Wired(slider, "slider")->OnValueChanged().RemoveListener(action);
}

void SliderExtensions::RemoveAllSubscribers(const std::shared_ptr<Engine::UI::Slider>& slider) {
    Wired(slider, "slider")->OnValueChanged().RemoveAllListeners();
}

void ToggleExtensions::Subscribe(const std::shared_ptr<Engine::UI::Toggle>& toggle, const Engine::Action<bool>& action) {
    Wired(toggle, "toggle")->OnValueChanged().AddListener(action);
}

void ToggleExtensions::Unsubscribe(const std::shared_ptr<Engine::UI::Toggle>& toggle,
                                   const Engine::Action<bool>& action) {
    Wired(toggle, "toggle")->OnValueChanged().RemoveListener(action);
}

void ToggleExtensions::RemoveAllSubscribers(const std::shared_ptr<Engine::UI::Toggle>& toggle) {
    Wired(toggle, "toggle")->OnValueChanged().RemoveAllListeners();
}

Engine::Vector3 UIExtensions::GetWorldCenter(const std::shared_ptr<Engine::RectTransform>& rectTransform) {
    const auto corners = Wired(rectTransform, "rectTransform")->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace Modules::BaseUI
