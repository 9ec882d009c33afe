#pragma once

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace Engine::UI {

// A value between a minimum and a maximum. The value is held within the limits, and the change
// event is raised only when the held value really changes.
class Slider : public Selectable {
public:
    float MinValue() const noexcept { return _minValue; }
    float MaxValue() const noexcept { return _maxValue; }
    // Changing a limit clamps the value again and notifies when that moves it.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    // Whole-number mode rounds every value (halves to even) after clamping it.
    bool WholeNumbers() const noexcept { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    float Value() const noexcept { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const noexcept;
    void SetNormalizedValue(float fraction);

    UIEvent<float>& OnValueChanged() noexcept { return _onValueChanged; }

    static void Register(Engine::TypeBuilder<Slider> type);

private:
    void Set(float value, bool notify);
    float Clamp(float value) const noexcept;

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    UIEvent<float> _onValueChanged;
};

} // namespace Engine::UI
