/*
 * Carries out the state changes of the interactive widgets. Player input comes in through Click,
 * Type and Submit, which first ask IsInteractable; setters called from code skip that test. A
 * setter brings the value into range where there is one, returns if nothing changed, and stores
 * the value before raising the event. Listeners therefore read the new state, and one that sets
 * the same value again causes no further event.
 */
#include <algorithm>
#include <cmath>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    // The widget's own state is tested first, so the canvas groups are consulted only when it
    // could take input. A widget without an object takes none.
    if (!_interactable || !IsActiveAndEnabled()) return false;
    auto object = GameObject();
    return object && CanvasGroup::AllowsInteraction(*object);
}

// Button

bool Button::Click() {
    if (!IsInteractable()) return false;
    _onClick.Invoke();
    return true;
}

void Button::Register(Engine::TypeBuilder<Button> type) {
    // The interactable flag is registered by Selectable itself, so only the button's own field is
    // listed.
    type.Base<Selectable>().Field("onClick", &Button::_onClick);
}

// Slider

float Slider::Clamp(float value) const noexcept {
    // A NaN stays out: the value keeps a number.
    if (std::isnan(value)) return _value;
    // The limits are ordered first because std::clamp needs low <= high, and changing them one at
    // a time can cross them. Going from 0..1 to 5..10 with value 0, the new minimum gives the span
    // 1..5 and value 1; the new maximum then gives 5..10 and value 5.
    const float clamped = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    // Compares the value after clamping, so pushing past a limit already reached raises nothing.
    if (clamped == _value) return;
    _value = clamped;
    if (notify) _onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float value) {
    if (value == _minValue) return;
    _minValue = value;
    // Setting the current value again passes it through the new limit: with value 0.2, a minimum
    // of 0.5 moves it to 0.5 and notifies.
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    if (value == _maxValue) return;
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    if (wholeNumbers == _wholeNumbers) return;
    _wholeNumbers = wholeNumbers;
    // Turning the mode on rounds the held value at once, 0.7 to 1; turning it off leaves the value
    // as it is.
    Set(_value, true);
}

float Slider::NormalizedValue() const noexcept {
    // An empty range would divide by zero.
    if (_maxValue == _minValue) return 0.0f;
    return (_value - _minValue) / (_maxValue - _minValue);
}

void Slider::SetNormalizedValue(float fraction) {
    // In a range of 10..20, a fraction of 0.25 gives 12.5, which whole-number mode then rounds to
    // 12.
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Register(Engine::TypeBuilder<Slider> type) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("value", &Slider::_value)
        .Field("onValueChanged", &Slider::_onValueChanged);
}

// Dropdown

int Dropdown::Clamp(int value) const noexcept {
    // With no options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (_options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::Set(int value, bool notify) {
    const int clamped = Clamp(value);
    if (clamped == _value) return;
    _value = clamped;
    // The caption is updated before the event, and also when the change is silent.
    RefreshShownValue();
    if (notify) _onValueChanged.Invoke(_value);
}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    _options = std::move(options);
    // Adjusted without an event or a new caption: value 4 with three options becomes 2, and the
    // caption keeps its text until RefreshShownValue.
    _value = Clamp(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    // Appending leaves the current index on the same option.
    for (const std::string& text : texts) _options.push_back({text, nullptr});
}

void Dropdown::ClearOptions() {
    _options.clear();
    // 0 is the value Clamp gives for an empty list; no event is raised and the caption is left
    // alone.
    _value = 0;
}

void Dropdown::RefreshShownValue() {
    auto caption = _captionText.lock();
    if (!caption) return;
    // In an empty list even index 0 is out of range, so the caption is blanked instead.
    caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)].text);
}

void Dropdown::Register(Engine::TypeBuilder<Dropdown> type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("captionText", &Dropdown::_captionText)
        .Field("onValueChanged", &Dropdown::_onValueChanged);
}

// ScrollRect

void ScrollRect::SetNormalizedPosition(Engine::Vector2 position) {
    // A NaN axis keeps its old coordinate while the other still applies: from (0.3, 0.5), setting
    // (NaN, 2) gives (0.3, 1).
    const Engine::Vector2 clamped{std::isnan(position.x) ? _position.x : std::clamp(position.x, 0.0f, 1.0f),
                                  std::isnan(position.y) ? _position.y : std::clamp(position.y, 0.0f, 1.0f)};
    if (clamped.x == _position.x && clamped.y == _position.y) return;
    _position = clamped;
    _onValueChanged.Invoke(_position);
}

void ScrollRect::Register(Engine::TypeBuilder<ScrollRect> type) {
    type.Field("content", &ScrollRect::_content)
        .Field("horizontal", &ScrollRect::_horizontal)
        .Field("vertical", &ScrollRect::_vertical)
        .Field("normalizedPosition", &ScrollRect::_position)
        .Field("onValueChanged", &ScrollRect::_onValueChanged);
}

// InputField

void InputField::Set(std::string text, bool notify) {
    if (text == _text) return;
    _text = std::move(text);
    if (notify) _onValueChanged.Invoke(_text);
}

bool InputField::Type(std::string_view characters) {
    if (!IsInteractable()) return false;
    // Goes through SetText, so typing raises OnValueChanged; empty input changes nothing but still
    // returns true.
    SetText(_text + std::string(characters));
    return true;
}

bool InputField::Submit() {
    if (!IsInteractable()) return false;
    // The text is neither cleared nor compared, so each accepted submit raises the event.
    _onEndEdit.Invoke(_text);
    return true;
}

void InputField::Register(Engine::TypeBuilder<InputField> type) {
    type.Base<Selectable>()
        .Field("text", &InputField::_text)
        .Field("onValueChanged", &InputField::_onValueChanged)
        .Field("onEndEdit", &InputField::_onEndEdit);
}

// These objects are built during static initialisation, so the types are registered without an
// explicit call.
static const Engine::TypeRegistration<Selectable> s_selectable{"Engine::UI::Selectable"};
static const Engine::TypeRegistration<Button> s_button{"Engine::UI::Button"};
static const Engine::TypeRegistration<Slider> s_slider{"Engine::UI::Slider"};
static const Engine::TypeRegistration<DropdownOption> s_dropdownOption{"Engine::UI::DropdownOption"};
static const Engine::TypeRegistration<Dropdown> s_dropdown{"Engine::UI::Dropdown"};
static const Engine::TypeRegistration<ScrollRect> s_scrollRect{"Engine::UI::ScrollRect"};
static const Engine::TypeRegistration<InputField> s_inputField{"Engine::UI::InputField"};

} // namespace Engine::UI
