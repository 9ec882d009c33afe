#include "Engine/Data/TypeRegistration.h"
#include "Game/Meta/Inventory/Craft/UI/CraftNotifyView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftingSlider.h"
#include "Modules/Extensions/TweenUseCases.h"

namespace Game::Meta {

// --- CraftingSlider

float CraftingSlider::Value() const {
    auto slider = _slider.lock();
    return slider ? slider->Value() : 0.0f;
}

void CraftingSlider::SetMinValue(float value) {
    _minValue = value;
    if (auto slider = _slider.lock()) slider->SetMinValue(value - _step);
}

void CraftingSlider::Register(Engine::TypeBuilder<CraftingSlider> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("slider", &CraftingSlider::_slider)
        .Field("step", &CraftingSlider::_step)
        .Field("minValue", &CraftingSlider::_minValue);
}

static const Engine::TypeRegistration<CraftingSlider> s_slider{"Game::Meta::CraftingSlider"};

// --- CraftNotifyView

void CraftNotifyView::Show() {
    TextBaseUIView::Show();
    _timerTween.Kill();
    _timerTween = Modules::Extensions::TweenUseCases::Timer(_delay).SetLink(GameObject()).OnComplete([this] { Hide(); });
}

void CraftNotifyView::Register(Engine::TypeBuilder<CraftNotifyView> type) {
    type.Base<Modules::BaseUI::TextView::TextBaseUIView>().Field("delay", &CraftNotifyView::_delay);
}

static const Engine::TypeRegistration<CraftNotifyView> s_notify{"Game::Meta::CraftNotifyView"};

} // namespace Game::Meta
