/*
 * Holds one render scale, shows it on a bar and hands it to RenderScaleUtility for the quality
 * levels. OnStartGame settles the starting value, applies it and subscribes to the bar; later
 * changes run through SetupRenderScale and are saved. Both routes clamp before storing, whereas
 * ApplyRenderScale passes on its argument unchecked and does not store it.
 */
#include "Game/App/Settings/RenderScaleSettingsPresenter.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/Settings/RenderScaleUtility.h"
#include "Game/App/Settings/SettingsListeners.h"
#include "Game/App/Settings/SettingsSaver.h"

namespace Game::Settings {

namespace {
using BarListener = Engine::Action<float>;
}

// Rounds to one decimal, so 0.66 reads "0.7".
std::string RenderScaleSettingsPresenter::FormatScale(float scale) { return fmt::format("{:.1f}", scale); }

RenderScaleSettingsPresenter::~RenderScaleSettingsPresenter() { OnFinishGame(); }

void RenderScaleSettingsPresenter::OnFinishGame() {
    StopListening(_subscribedBar, BarListener::Bind<&RenderScaleSettingsPresenter::OnBarChanged>(this));
}

void RenderScaleSettingsPresenter::OnStartGame() {
    // Zero or less counts as not set and becomes 0.7; a small positive value such as 0.1 is raised
    // to 0.3 by the clamp instead.
    float scale = _renderScale > 0.0f ? _renderScale : DEFAULT_RENDER_SCALE;
    _renderScale = std::clamp(scale, MIN_RENDER_SCALE, MAX_RENDER_SCALE);
    if (auto slider = _craftingSlider.lock()) slider->SetMinValue(MIN_RENDER_SCALE);
    auto bar = _progressBar.lock();
    if (bar) {
        bar->SetMaxValue(MAX_RENDER_SCALE);
        bar->SetProgress(_renderScale);
        bar->SetText(FormatScale(_renderScale));
    }
    ApplyRenderScale(_renderScale);
    Listen(_subscribedBar, bar, BarListener::Bind<&RenderScaleSettingsPresenter::OnBarChanged>(this));
}

void RenderScaleSettingsPresenter::ApplyRenderScale(float scale) {
    RenderScaleUtility::ApplyRenderScaleToAllQualityLevels(scale);
    if (auto bar = _progressBar.lock()) bar->SetText(FormatScale(scale));
}

void RenderScaleSettingsPresenter::SetupRenderScale(float scale) {
    // A scale of 0 becomes 0.3 here, not 0.7: the default applies only when OnStartGame finds no
    // positive scale stored.
    _renderScale = std::clamp(scale, MIN_RENDER_SCALE, MAX_RENDER_SCALE);
    ApplyRenderScale(_renderScale);
}

void RenderScaleSettingsPresenter::OnBarChanged(float value) {
    SetupRenderScale(value);
    SettingsSaver::Save();
}

void RenderScaleSettingsPresenter::Register(Engine::TypeBuilder<RenderScaleSettingsPresenter> type) {
    type.Field("progressBar", &RenderScaleSettingsPresenter::_progressBar)
        .Field("craftingSlider", &RenderScaleSettingsPresenter::_craftingSlider);
}

static const Engine::TypeRegistration<RenderScaleSettingsPresenter> s_type{"Game::Settings::RenderScaleSettingsPresenter"};

} // namespace Game::Settings
