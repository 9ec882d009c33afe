#pragma once

#include <memory>

#include "Engine/Core/Signal.h"
#include "Engine/UI/Slider.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"

namespace Modules::BaseUI {

// Progress as a slider's value. OnValueChanged forwards the slider's changes (a drag or
// SetProgress) while the bar is enabled. Show and Hide switch only the slider's object: no lock,
// no hooks, no events.
class ProgressBar : public BaseProgressBar {
public:
    Engine::Signal<float> OnValueChanged;

    void SetProgress(float progress) override;
    void Show() override;
    void Hide() override;

    void SetSlider(const std::shared_ptr<Engine::UI::Slider>& slider) { _slider = slider; }

    static void Register(Engine::TypeBuilder<ProgressBar> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSliderValueChanged(float value);

    std::weak_ptr<Engine::UI::Slider> _slider;
    std::weak_ptr<Engine::UI::Slider> _listened;
};

} // namespace Modules::BaseUI
