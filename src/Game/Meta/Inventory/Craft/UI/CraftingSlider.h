#pragma once

#include <memory>

#include "Engine/UI/Slider.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta {

// The stepped amount slider. Declared with what the settings screen needs; the workshop's
// widgets complete it. The toolkit slider's own minimum sits one step below the logical one.
class CraftingSlider : public Modules::BaseUI::BaseUIView {
public:
    float Value() const;
    float MinValue() const noexcept { return _minValue; }
    // Set the step first: the toolkit minimum uses the step at the time of the call.
    void SetMinValue(float value);

    static void Register(Engine::TypeBuilder<CraftingSlider> type);

private:
    std::weak_ptr<Engine::UI::Slider> _slider;
    float _step = 1.0f;
    float _minValue = 1.0f;
};

} // namespace Game::Meta
