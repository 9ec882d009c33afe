#pragma once

#include <memory>

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Signal.h"
#include "Engine/UI/Slider.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The stepped amount slider with minus and plus buttons. The toolkit slider's own minimum sits
// one step below the logical minimum, so the knob has one extra position at the left end; with
// the minimum flag set that position stands for the logical minimum.
class CraftingSlider : public Modules::BaseUI::BaseUIView {
public:
    // The value listeners use; a changed value may be heard twice (see Notify).
    Engine::Signal<float> OnValueChanged;

    float Value() const;
    float MinValue() const noexcept { return _minValue; }
    float Step() const noexcept { return _step; }

    void OnIncreaseButtonClicked() { SetValue(Value() + _step); }
    void OnDecreaseButtonClicked() { SetValue(Value() - _step); }
    // Held to the logical minimum and the toolkit maximum, then notified with the held value.
    void SetValue(float value);
    void Notify(float value);
    // Set the step first: the toolkit minimum uses the step at the time of the call.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetStep(float step) noexcept { _step = step; }
    void EnableWholeNumbers();
    void DisableWholeNumbers();
    void EnableMinValue() noexcept { _oneIsMinValue = true; }
    void DisableMinValue() noexcept { _oneIsMinValue = false; }
    // Fits the fill area to one step less than its parent's width.
    void MatchParentWidthWithPadding();

    // Wiring for sliders made in code.
    void SetSlider(const std::shared_ptr<Engine::UI::Slider>& slider) { _slider = slider; }
    void SetButtons(const std::shared_ptr<Modules::BaseUI::BaseButton>& increase, const std::shared_ptr<Modules::BaseUI::BaseButton>& decrease) {
        _increaseButton = increase;
        _decreaseButton = decrease;
    }
    void SetFillParent(const std::shared_ptr<Engine::RectTransform>& fill, float leftPadding) {
        _fillParent = fill;
        _leftPadding = leftPadding;
    }

    static void Register(Engine::TypeBuilder<CraftingSlider> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unbind();

    std::weak_ptr<Engine::UI::Slider> _slider;
    std::weak_ptr<Modules::BaseUI::BaseButton> _increaseButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _decreaseButton;
    float _step = 1.0f;
    std::weak_ptr<Engine::RectTransform> _fillParent;
    float _leftPadding = 0.0f;
    bool _oneIsMinValue = false;
    float _minValue = 1.0f;
    // What OnEnable bound, so OnDisable undoes exactly that.
    std::weak_ptr<Engine::UI::Slider> _boundSlider;
    std::weak_ptr<Modules::BaseUI::BaseButton> _boundIncrease;
    std::weak_ptr<Modules::BaseUI::BaseButton> _boundDecrease;
};

} // namespace Game::Meta
