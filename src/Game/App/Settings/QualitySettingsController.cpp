/*
 * Steps through three quality levels in a ring and applies the slider's render scale to the level
 * in use. Both step methods only move the index and then call ChangeQualityLevel, which switches
 * the engine, updates the name label and finishes with ChangeRenderScale_Slider, so the newly
 * chosen level takes on the slider's scale too.
 */
#include "Game/App/Settings/QualitySettingsController.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/UI/UICalls.h"

using Engine::Rendering::QualitySettings;

void QualitySettingsController::NextQualityLevel() {
    // Wraps at the top: 0, 1, 2, then 0 again.
    _currentQualityLevel = _currentQualityLevel >= LEVEL_COUNT - 1 ? 0 : _currentQualityLevel + 1;
    ChangeQualityLevel();
}

void QualitySettingsController::PreviousQualityLevel() {
    // Wraps at the bottom: from 0 it goes to 2.
    _currentQualityLevel = _currentQualityLevel <= 0 ? LEVEL_COUNT - 1 : _currentQualityLevel - 1;
    ChangeQualityLevel();
}

void QualitySettingsController::ChangeQualityLevel() {
    QualitySettings::SetQualityLevel(_currentQualityLevel, true);
    if (auto label = _qualityLevelName.lock()) {
        // A name list shorter than the levels leaves the label empty instead of reading past it.
        const auto index = static_cast<std::size_t>(_currentQualityLevel);
        label->SetText(index < _qualityNames.size() ? _qualityNames[index] : std::string());
    }
    ChangeRenderScale_Slider();
}

void QualitySettingsController::ChangeRenderScale_Slider() {
    auto slider = _renderScaleSlider.lock();
    // Without a slider there is no scale to apply, so both the pipeline and the label stay as they
    // are.
    if (!slider) return;
    const float scale = slider->Value();
    auto pipeline = QualitySettings::GetRenderPipelineAssetAt(_currentQualityLevel);
    if (pipeline && pipeline->IsScalable()) pipeline->SetRenderScale(scale);
    if (auto label = _renderScale_Text.lock()) {
        // Cuts to one decimal instead of rounding: 0.66 becomes 6.6, then 6, and is shown as 0.6.
        // The pipeline gets the uncut value.
        const float shown = std::floor(scale * 10.0f) / 10.0f;
        label->SetText(fmt::format("{}", shown));
    }
}

void QualitySettingsController::Register(Engine::TypeBuilder<QualitySettingsController> type) {
    type.Field("qualityLevelName", &QualitySettingsController::_qualityLevelName)
        .Field("qualityNames", &QualitySettingsController::_qualityNames)
        .Field("renderScaleSlider", &QualitySettingsController::_renderScaleSlider)
        .Field("renderScale_Text", &QualitySettingsController::_renderScale_Text)
        .Field("currentQualityLevel", &QualitySettingsController::_currentQualityLevel);
}

static const Engine::TypeRegistration<QualitySettingsController> s_type{"QualitySettingsController"};
// The comma expression runs the four Add calls during static initialisation and ends in true only
// to give the constant a value. Bindings in scene data refer to these methods by the quoted names.
static const bool s_calls =
    (Engine::UI::UICalls::Add<&QualitySettingsController::NextQualityLevel>("NextQualityLevel"),
     Engine::UI::UICalls::Add<&QualitySettingsController::PreviousQualityLevel>("PreviousQualityLevel"),
     Engine::UI::UICalls::Add<&QualitySettingsController::ChangeQualityLevel>("ChangeQualityLevel"),
     Engine::UI::UICalls::Add<&QualitySettingsController::ChangeRenderScale_Slider>("ChangeRenderScale_Slider"), true);
