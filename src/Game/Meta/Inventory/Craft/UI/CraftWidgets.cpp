/*
 * Runs three small widgets of the crafting screen. CraftingSlider turns button presses, drags and
 * SetValue calls into one OnValueChanged signal, and CraftSliderObserver listens to that signal
 * and writes the number as text. CraftNotifyView stands apart and chains a show tween, a timer and
 * a hide tween. All three subscribe in OnEnable and remember the object they subscribed to, so
 * that OnDisable undoes exactly that subscription.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Game/Meta/Inventory/Craft/UI/CraftNotifyView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftSliderObserver.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingSlider.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/Extensions/SliderExtensions.h"
#include "Modules/Extensions/TweenUseCases.h"

namespace Game::Meta {

// --- CraftingSlider

float CraftingSlider::Value() const {
    auto slider = _slider.lock();
    return slider ? slider->Value() : 0.0f;
}

void CraftingSlider::OnEnable() {
    BaseUIView::OnEnable();
    // Clears earlier subscriptions first, so enabling twice does not make one click count as two.
    Unbind();
    if (auto button = _increaseButton.lock()) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&CraftingSlider::OnIncreaseButtonClicked>(this));
        _boundIncrease = button;
    }
    if (auto button = _decreaseButton.lock()) {
        button->OnClicked.Subscribe(Engine::Action<>::Bind<&CraftingSlider::OnDecreaseButtonClicked>(this));
        _boundDecrease = button;
    }
    if (auto slider = _slider.lock()) {
        Modules::BaseUI::SliderExtensions::Subscribe(slider, Engine::Action<float>::Bind<&CraftingSlider::Notify>(this));
        _boundSlider = slider;
    }
}

void CraftingSlider::OnDisable() {
    Unbind();
    BaseUIView::OnDisable();
}

void CraftingSlider::Unbind() {
    if (auto button = _boundIncrease.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CraftingSlider::OnIncreaseButtonClicked>(this));
    if (auto button = _boundDecrease.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&CraftingSlider::OnDecreaseButtonClicked>(this));
    if (auto slider = _boundSlider.lock())
        Modules::BaseUI::SliderExtensions::Unsubscribe(slider, Engine::Action<float>::Bind<&CraftingSlider::Notify>(this));
    _boundIncrease.reset();
    _boundDecrease.reset();
    _boundSlider.reset();
}

void CraftingSlider::SetValue(float value) {
    auto slider = _slider.lock();
    if (!slider) return;
    // Clamps to the logical minimum, not to the slider's own, which SetMinValue puts one step
    // lower. With a minimum of 1 and a maximum of 9, 0 becomes 1 and 12 becomes 9.
    if (value < _minValue)
        value = _minValue;
    else if (value > slider->MaxValue())
        value = slider->MaxValue();
    slider->SetValue(value);
    Notify(slider->Value());
}

void CraftingSlider::Notify(float value) {
    // With a minimum of 1 and a step of 1, a drag to 0.4 moves the handle to 0 while listeners
    // hear 1. When _oneIsMinValue is off, the slider's value is passed on as it is.
    if (_oneIsMinValue && value < _minValue) {
        // The left end stands for the logical minimum; this write comes back here once more.
        if (auto slider = _slider.lock()) slider->SetValue(_minValue - _step);
        value = _minValue;
    }
    OnValueChanged.Invoke(value);
}

void CraftingSlider::SetMinValue(float value) {
    _minValue = value;
    // The track begins one step before the minimum: 1 with a step of 1 gives a left end of 0.
    // Notify depends on this when it writes _minValue - _step.
    if (auto slider = _slider.lock()) slider->SetMinValue(value - _step);
}

void CraftingSlider::SetMaxValue(float value) {
    if (auto slider = _slider.lock()) slider->SetMaxValue(value);
}

void CraftingSlider::EnableWholeNumbers() {
    if (auto slider = _slider.lock()) slider->SetWholeNumbers(true);
}

void CraftingSlider::DisableWholeNumbers() {
    if (auto slider = _slider.lock()) slider->SetWholeNumbers(false);
}

void CraftingSlider::MatchParentWidthWithPadding() {
    auto slider = _slider.lock();
    if (!slider) return;
    // The 1 makes the count include both ends: a track from 0 to 9 has ten whole values, so delta
    // is 10.
    const float delta = slider->MaxValue() - slider->MinValue() + 1.0f;
    if (delta <= 0.0f) {
        P::LogWarning(this, "Delta must be greater than 0");
        return;
    }
    auto fill = _fillParent.lock();
    auto parent = fill ? std::dynamic_pointer_cast<Engine::RectTransform>(fill->Parent()) : nullptr;
    if (!parent) return;
    const float parentWidth = parent->RectSize().x;
    // Leaves out one value's share of the parent: 200 wide with a delta of 10 gives 180. Anchors
    // from 0 to 1 already span the full 200, so size.x below becomes -20; with both anchors at the
    // same x it would be 180.
    const float width = parentWidth - parentWidth / delta;
    // The width along x with the current anchors: what the anchors span comes from the parent.
    Engine::Vector2 size = fill->SizeDelta();
    size.x = width - (fill->AnchorMax().x - fill->AnchorMin().x) * parentWidth;
    fill->SetSizeDelta(size);
    fill->SetAnchoredPosition({_leftPadding * 0.5f, fill->AnchoredPosition().y});
}

void CraftingSlider::Register(Engine::TypeBuilder<CraftingSlider> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("slider", &CraftingSlider::_slider)
        .Field("increaseButton", &CraftingSlider::_increaseButton)
        .Field("decreaseButton", &CraftingSlider::_decreaseButton)
        .Field("step", &CraftingSlider::_step)
        .Field("fillParent", &CraftingSlider::_fillParent)
        .Field("leftPadding", &CraftingSlider::_leftPadding)
        .Field("oneIsMinValue", &CraftingSlider::_oneIsMinValue)
        .Field("minValue", &CraftingSlider::_minValue);
}

// --- CraftSliderObserver

void CraftSliderObserver::OnEnable() {
    if (auto slider = _slider.lock()) {
        slider->OnValueChanged.Subscribe(Engine::Action<float>::Bind<&CraftSliderObserver::OnValueChanged>(this));
        _bound = slider;
    }
}

void CraftSliderObserver::OnDisable() {
    if (auto slider = _bound.lock()) slider->OnValueChanged.Unsubscribe(Engine::Action<float>::Bind<&CraftSliderObserver::OnValueChanged>(this));
    _bound.reset();
}

void CraftSliderObserver::OnValueChanged(float value) {
    // Halves go to the even neighbour, so 2.5 is shown as 2 and 3.5 as 4.
    if (auto text = _valueText.lock()) text->SetText(std::to_string(Engine::Mathf::RoundToInt(value)));
}

void CraftSliderObserver::Register(Engine::TypeBuilder<CraftSliderObserver> type) {
    type.Field("slider", &CraftSliderObserver::_slider).Field("valueText", &CraftSliderObserver::_valueText);
}

// --- CraftNotifyView

void CraftNotifyView::OnEnable() {
    TextBaseUIView::OnEnable();
    if (auto tween = _hideTween.lock()) {
        // The slide-out only moves the view; this handler is what hides it at the end.
        tween->OnCompleted.Subscribe(Engine::Action<>::Bind<&CraftNotifyView::OnHideTweenCompleted>(this));
        _boundHideTween = tween;
    }
}

void CraftNotifyView::OnDisable() {
    if (auto tween = _boundHideTween.lock()) tween->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&CraftNotifyView::OnHideTweenCompleted>(this));
    _boundHideTween.reset();
    TextBaseUIView::OnDisable();
}

void CraftNotifyView::Show() {
    TextBaseUIView::Show();
    if (auto object = GameObject()) object->SetActive(true);
    auto showTween = _showTween.lock();
    if (showTween) showTween->StartTween_FromBaseToLerp_Forced();
    // A timer left from an earlier Show would otherwise run out first and start the slide-out too
    // soon.
    _timerTween.Kill();
    // The timer starts together with the slide-in, so its length is added: a 0.5 second tween and
    // a delay of 1 give 1.5 seconds.
    const float wait = (showTween ? showTween->LerpDuration() : 0.0f) + _delay;
    _timerTween = Modules::Extensions::TweenUseCases::Timer(wait)
                      .SetLink(GameObject())
                      .OnComplete(Engine::Action<>::Bind<&CraftNotifyView::OnTimerCompleted>(this));
}

void CraftNotifyView::OnTimerCompleted() {
    // Without a hide tween the view hides at once.
    if (auto tween = _hideTween.lock())
        tween->StartTween_ToLerp();
    else
        Hide();
}

void CraftNotifyView::Register(Engine::TypeBuilder<CraftNotifyView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>()
        .Field("showTween", &CraftNotifyView::_showTween)
        .Field("hideTween", &CraftNotifyView::_hideTween)
        .Field("delay", &CraftNotifyView::_delay);
}

// Objects at namespace scope, so the types are registered under these names during static
// initialisation, with no call from the widgets themselves.
static const Engine::TypeRegistration<CraftingSlider> s_slider{"Game::Meta::CraftingSlider"};
static const Engine::TypeRegistration<CraftSliderObserver> s_observer{"Game::Meta::CraftSliderObserver"};
static const Engine::TypeRegistration<CraftNotifyView> s_notify{"Game::Meta::CraftNotifyView"};

} // namespace Game::Meta
