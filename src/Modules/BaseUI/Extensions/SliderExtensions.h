#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/UI/Slider.h"

namespace Modules::BaseUI {

// Run-time listeners of an engine slider's value change. Listeners configured in the scene data stay.
class SliderExtensions {
public:
    static void Subscribe(const std::shared_ptr<Engine::UI::Slider>& slider, const Engine::Action<float>& action);
    static void Unsubscribe(const std::shared_ptr<Engine::UI::Slider>& slider, const Engine::Action<float>& action);
    static void RemoveAllSubscribers(const std::shared_ptr<Engine::UI::Slider>& slider);
};

} // namespace Modules::BaseUI
