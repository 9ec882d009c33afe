#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Delegate.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"

namespace Modules::BaseUI {

// A settings slider: progress is clamped to the slider's limits. Its OnValueChanged adds and
// removes listeners on the slider itself, so they stay while the bar is disabled.
class SettingsProgressBar : public BaseProgressBar {
public:
    // Subscribe / Unsubscribe, as on an event, forwarded to the slider's value change.
    class ValueChangedEvent {
    public:
        explicit ValueChangedEvent(SettingsProgressBar& owner) : _owner(owner) {}
        ValueChangedEvent(const ValueChangedEvent&) = delete;
        ValueChangedEvent& operator=(const ValueChangedEvent&) = delete;
        void Subscribe(const Engine::Action<float>& action);
        void Unsubscribe(const Engine::Action<float>& action);

    private:
        SettingsProgressBar& _owner;
    };

    ValueChangedEvent OnValueChanged{*this};

    float MinValue() const;
    float MaxValue() const;
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);

    void SetProgress(float progress) override;
    void SetText(const std::string& text);
    void Show() override;
    void Hide() override;

    void SetSlider(const std::shared_ptr<Engine::UI::Slider>& slider) { _slider = slider; }
    void SetTextElement(const std::shared_ptr<Engine::UI::Text>& text) { _text = text; }

    static void Register(Engine::TypeBuilder<SettingsProgressBar> type);

private:
    std::shared_ptr<Engine::UI::Slider> Slider() const;

    std::weak_ptr<Engine::UI::Slider> _slider;
    std::weak_ptr<Engine::UI::Text> _text;
};

} // namespace Modules::BaseUI
