/*
 * Carries the quality level between the progress bar, the engine and the label. SetupQuality is
 * where a level is clamped, stored and applied; OnStartGame shows the stored level and begins to
 * listen, and later bar changes return through SetupQuality before being saved. A loaded level
 * therefore has to be set before OnStartGame for the bar to start on it. The child presenters
 * start in two phases: frame rate and resolution in OnInitGame, render scale in OnStartGame.
 */
#include "Game/App/Settings/GraphicsSettingsPresenter.h"

#include <algorithm>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Game/App/Settings/SettingsListeners.h"
#include "Game/App/Settings/SettingsSaver.h"
#include "Game/Utils/P.h"

namespace Game::Settings {

namespace {
using BarListener = Engine::Action<float>;
using LanguageListener = Engine::Action<const std::string&>;
using Engine::Rendering::QualitySettings;
} // namespace

// Both the language and the bar listener are bound to this object, so both have to be removed
// before its members go.
GraphicsSettingsPresenter::~GraphicsSettingsPresenter() {
    Disable();
    OnFinishGame();
}

void GraphicsSettingsPresenter::Show() {
    if (auto content = _content.lock()) content->SetActive(true);
}

void GraphicsSettingsPresenter::Hide() {
    if (auto content = _content.lock()) content->SetActive(false);
}

void GraphicsSettingsPresenter::Enable() {
    // Makes repeated calls harmless: one subscription exists at most, and one Disable removes it.
    if (_enabled) return;
    _enabled = true;
    Engine::Localization::Instance().OnLanguageChanged.Subscribe(
        LanguageListener::Bind<&GraphicsSettingsPresenter::OnLanguageChanged>(this));
}

void GraphicsSettingsPresenter::Disable() {
    if (!_enabled) return;
    _enabled = false;
    Engine::Localization::Instance().OnLanguageChanged.Unsubscribe(
        LanguageListener::Bind<&GraphicsSettingsPresenter::OnLanguageChanged>(this));
}

void GraphicsSettingsPresenter::OnInitGame() {
    _targetFpsSettingsPresenter.OnInitGame();
    _screenResolutionSettingsPresenter.OnInitGame();
}

void GraphicsSettingsPresenter::SetupQuality(int level) {
    // With 6 engine levels and 3 names, highest is min(5, 2) = 2, so level 4 becomes 2 and -1
    // becomes 0. With no names highest is -1, and the max below keeps the upper bound of the clamp
    // from falling under its lower one.
    const int highest = std::min(QualitySettings::Count() - 1, static_cast<int>(_qualityNames.size()) - 1);
    // Without any quality name only level 0 is left.
    _qualityLevel = std::clamp(level, 0, std::max(0, highest));
    QualitySettings::SetQualityLevel(_qualityLevel, true);
    SetQualityText(_qualityLevel);
}

void GraphicsSettingsPresenter::SetQualityText(int level) {
    // Guards the index into the names. With an empty list even level 0 stops here and the bar
    // keeps its text.
    if (level < 0 || level >= static_cast<int>(_qualityNames.size())) return;
    const std::string text = Engine::Localization::Instance().GetText(_qualityNames[static_cast<std::size_t>(level)]);
    if (auto bar = _qualityProgressBar.lock()) bar->SetText(text);
    P::Log(this, "Setup quality text " + text);
}

void GraphicsSettingsPresenter::OnStartGame() {
    P::Log(this, "Setup quality OnStartGame");
    _renderScaleSettingsPresenter.OnStartGame();
    auto bar = _qualityProgressBar.lock();
    if (bar) {
        // The maximum before the progress, so a stored level above the bar's authored maximum
        // is not cut down to it.
        bar->SetMaxValue(static_cast<float>(QualitySettings::Count() - 1));
        bar->SetProgress(static_cast<float>(_qualityLevel));
    }
    SetQualityText(_qualityLevel);
    // Listening comes last, so on the first start the maximum and progress set above do not run
    // OnQualityBarChanged and cause a save.
    Listen(_subscribedBar, bar, BarListener::Bind<&GraphicsSettingsPresenter::OnQualityBarChanged>(this));
}

void GraphicsSettingsPresenter::OnFinishGame() {
    StopListening(_subscribedBar, BarListener::Bind<&GraphicsSettingsPresenter::OnQualityBarChanged>(this));
    _renderScaleSettingsPresenter.OnFinishGame();
    _targetFpsSettingsPresenter.OnFinishGame();
}

void GraphicsSettingsPresenter::OnQualityBarChanged(float value) {
    // The bar reports a float, so 1.8 selects level 2. The level must be stored before Save, which
    // is not handed a value.
    SetupQuality(Engine::Mathf::RoundToInt(value));
    SetQualityText(_qualityLevel);
    SettingsSaver::Save();
}

// Only the label is looked up again; the level and the engine's quality stay as they are.
void GraphicsSettingsPresenter::OnLanguageChanged(const std::string&) { SetQualityText(_qualityLevel); }

void GraphicsSettingsPresenter::Register(Engine::TypeBuilder<GraphicsSettingsPresenter> type) {
    type.Field("content", &GraphicsSettingsPresenter::_content)
        .Field("qualityNames", &GraphicsSettingsPresenter::_qualityNames)
        .Field("qualityProgressBar", &GraphicsSettingsPresenter::_qualityProgressBar)
        .Field("renderScaleSettingsPresenter", &GraphicsSettingsPresenter::_renderScaleSettingsPresenter)
        .Field("targetFpsSettingsPresenter", &GraphicsSettingsPresenter::_targetFpsSettingsPresenter)
        .Field("screenResolutionSettingsPresenter", &GraphicsSettingsPresenter::_screenResolutionSettingsPresenter);
}

static const Engine::TypeRegistration<GraphicsSettingsPresenter> s_type{"Game::Settings::GraphicsSettingsPresenter"};

} // namespace Game::Settings
