/*
 * Implements the progress bars, which pass a value on to a wired image, slider, text or row of
 * icons. The image bars write a fill amount, the slider bars write the slider's value, and
 * captions are set by calls of their own. ProgressBar relays slider changes through its own signal
 * between OnEnable and OnDisable, whereas SettingsProgressBar puts listeners straight on the
 * slider. The registrations at the end bind each class to its type name.
 */
#include <cstddef>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeRegistration.h"
#include "Modules/BaseUI/ProgressBars/BaseProgressBar.h"
#include "Modules/BaseUI/ProgressBars/CircleProgressBar.h"
#include "Modules/BaseUI/ProgressBars/IconsColorProgressBar.h"
#include "Modules/BaseUI/ProgressBars/ImageProgressBar.h"
#include "Modules/BaseUI/ProgressBars/ImageTextProgressBar.h"
#include "Modules/BaseUI/ProgressBars/ProgressBar.h"
#include "Modules/BaseUI/ProgressBars/SettingsProgressBar.h"
#include "Modules/BaseUI/ProgressBars/TextProgressBar.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI {

// BaseProgressBar

std::shared_ptr<Engine::UI::Image> BaseProgressBar::ProgressImage() const { return AliveOrNull(_progressImage); }

void BaseProgressBar::Register(Engine::TypeBuilder<BaseProgressBar> type) {
    type.Base<LockedUIView>().Field("progressImage", &BaseProgressBar::_progressImage);
}

// ImageProgressBar

void ImageProgressBar::SetProgress(float progress) {
    // The value is handed over as given; this method does no clamping of its own.
    Wired(ProgressImage(), "progressImage")->SetFillAmount(progress);
}

// ImageTextProgressBar

void ImageTextProgressBar::SetProgressText(const std::string& text) {
    Wired(_progressText, "progressText")->SetText(text);
}

void ImageTextProgressBar::Register(Engine::TypeBuilder<ImageTextProgressBar> type) {
    // Names ImageProgressBar as the base, though the image field itself is declared one level
    // higher, in BaseProgressBar.
    type.Base<ImageProgressBar>().Field("progressText", &ImageTextProgressBar::_progressText);
}

// CircleProgressBar

void CircleProgressBar::SetProgress(float) {}

void CircleProgressBar::SetText(const std::string& text) {
    // The caption is optional here: with no live text element the call does nothing.
    if (auto element = AliveOrNull(_progressText)) element->SetText(text);
}

void CircleProgressBar::Register(Engine::TypeBuilder<CircleProgressBar> type) {
    type.Base<BaseProgressBar>().Field("progressText", &CircleProgressBar::_progressText);
}

// ProgressBar

void ProgressBar::SetProgress(float progress) { Wired(_slider, "slider")->SetValue(progress); }

// Acts on the slider's object rather than the bar's, so the lock inherited from LockedUIView is
// not consulted.
void ProgressBar::Show() { Wired(_slider, "slider")->GameObject()->SetActive(true); }

// Lock() calls the virtual Hide, so locking this bar also ends here and switches the slider's
// object off.
void ProgressBar::Hide() { Wired(_slider, "slider")->GameObject()->SetActive(false); }

void ProgressBar::OnEnable() {
    std::shared_ptr<Engine::UI::Slider> slider = Wired(_slider, "slider");
    slider->OnValueChanged().AddListener(Engine::Action<float>::Bind<&ProgressBar::OnSliderValueChanged>(this));
    // Remembers the slider actually listened to, because SetSlider may replace _slider while the
    // bar is enabled. OnDisable then removes the listener from the same slider that received it.
    _listened = slider;
}

void ProgressBar::OnDisable() {
    // A slider destroyed in the meantime locks to null, and there is nothing left to remove.
    if (auto slider = _listened.lock())
        slider->OnValueChanged().RemoveListener(Engine::Action<float>::Bind<&ProgressBar::OnSliderValueChanged>(this));
    _listened.reset();
}

void ProgressBar::OnSliderValueChanged(float value) { OnValueChanged.Invoke(value); }

void ProgressBar::Register(Engine::TypeBuilder<ProgressBar> type) {
    type.Base<BaseProgressBar>().Field("slider", &ProgressBar::_slider);
}

// TextProgressBar

void TextProgressBar::SetText(const std::string& text) { Wired(_progressText, "progressText")->SetText(text); }

void TextProgressBar::Register(Engine::TypeBuilder<TextProgressBar> type) {
    type.Base<ProgressBar>().Field("progressText", &TextProgressBar::_progressText);
}

// SettingsProgressBar

std::shared_ptr<Engine::UI::Slider> SettingsProgressBar::Slider() const { return Wired(_slider, "slider"); }

void SettingsProgressBar::ValueChangedEvent::Subscribe(const Engine::Action<float>& action) {
    // The slider is looked up at each call. After SetSlider, earlier listeners stay on the old
    // slider, and Unsubscribe addresses the new one.
    _owner.Slider()->OnValueChanged().AddListener(action);
}

void SettingsProgressBar::ValueChangedEvent::Unsubscribe(const Engine::Action<float>& action) {
    _owner.Slider()->OnValueChanged().RemoveListener(action);
}

float SettingsProgressBar::MinValue() const { return Slider()->MinValue(); }

float SettingsProgressBar::MaxValue() const { return Slider()->MaxValue(); }

void SettingsProgressBar::SetMinValue(float minValue) { Slider()->SetMinValue(minValue); }

void SettingsProgressBar::SetMaxValue(float maxValue) { Slider()->SetMaxValue(maxValue); }

void SettingsProgressBar::SetProgress(float progress) {
    std::shared_ptr<Engine::UI::Slider> slider = Slider();
    // Clamps to the slider's current limits, so set those before the progress. With limits 0 and
    // 10, 12 becomes 10, -3 becomes 0 and 4 passes unchanged.
    if (progress < slider->MinValue())
        progress = slider->MinValue();
    else if (progress > slider->MaxValue())
        progress = slider->MaxValue();
    slider->SetValue(progress);
}

void SettingsProgressBar::SetText(const std::string& text) { Wired(_text, "text")->SetText(text); }

// As in ProgressBar, only the slider's object is switched; no lock is read and no hook or notice
// runs.
void SettingsProgressBar::Show() { Slider()->GameObject()->SetActive(true); }

void SettingsProgressBar::Hide() { Slider()->GameObject()->SetActive(false); }

void SettingsProgressBar::Register(Engine::TypeBuilder<SettingsProgressBar> type) {
    type.Base<BaseProgressBar>().Field("slider", &SettingsProgressBar::_slider).Field("text", &SettingsProgressBar::_text);
}

// IconsColorProgressBar

void IconsColorProgressBar::SetProgress(int amount) {
    // With five icons and an amount of 3, icons 0 to 2 get the fill colour and 3 and 4 the empty
    // one; 7 fills all five. The cast keeps the comparison signed: an amount of -1 leaves each
    // icon empty, where comparing with the unsigned index could turn -1 into a huge number and
    // fill them.
    for (std::size_t i = 0; i < _icons.size(); ++i)
        Wired(_icons[i], "icons")->SetColor(static_cast<long long>(i) < amount ? _fillColor : _emptyColor);
}

void IconsColorProgressBar::Register(Engine::TypeBuilder<IconsColorProgressBar> type) {
    type.Base<BaseUIView>()
        .Field("fillColor", &IconsColorProgressBar::_fillColor)
        .Field("emptyColor", &IconsColorProgressBar::_emptyColor)
        .Field("icons", &IconsColorProgressBar::_icons);
}

// These names are plain strings and do not follow a rename of the class.
static const Engine::TypeRegistration<BaseProgressBar> s_base{"Modules::BaseUI::BaseProgressBar"};
static const Engine::TypeRegistration<ImageProgressBar> s_image{"Modules::BaseUI::ImageProgressBar"};
static const Engine::TypeRegistration<ImageTextProgressBar> s_imageText{"Modules::BaseUI::ImageTextProgressBar"};
static const Engine::TypeRegistration<CircleProgressBar> s_circle{"Modules::BaseUI::CircleProgressBar"};
static const Engine::TypeRegistration<ProgressBar> s_slider{"Modules::BaseUI::ProgressBar"};
static const Engine::TypeRegistration<TextProgressBar> s_text{"Modules::BaseUI::TextProgressBar"};
static const Engine::TypeRegistration<SettingsProgressBar> s_settings{"Modules::BaseUI::SettingsProgressBar"};
static const Engine::TypeRegistration<IconsColorProgressBar> s_icons{"Modules::BaseUI::IconsColorProgressBar"};

} // namespace Modules::BaseUI
