#include <algorithm>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/AppContext.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/App/Settings/LanguageSaveLoader.h"
#include "Game/App/Settings/LanguageSettingsPresenter.h"
#include "Game/App/Settings/SettingsSaveController.h"
#include "Game/App/Settings/SettingsSaveLoader.h"
#include "Game/App/Settings/SettingsSaver.h"
#include "Game/App/Settings/SettingsView.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Utils/P.h"

namespace Game::Settings {

using Modules::SaveSystem::SaveLoadManager;
using Modules::SaveSystem::Extensions::Result;

static const Engine::TypeRegistration<SettingsSaveData> s_settingsData{"Game::Settings::SettingsSaveData", [](auto type) {
    type.Field("MusicVolume", &SettingsSaveData::MusicVolume);
    type.Field("SoundVolume", &SettingsSaveData::SoundVolume);
    type.Field("RenderScale", &SettingsSaveData::RenderScale);
    type.Field("QualityLevel", &SettingsSaveData::QualityLevel);
    type.Field("TargetFpsIndex", &SettingsSaveData::TargetFpsIndex);
    type.Field("ResolutionIndex", &SettingsSaveData::ResolutionIndex);
    type.Field("AimModeIndex", &SettingsSaveData::AimModeIndex);
}};
static const Engine::TypeRegistration<LanguageSaveData> s_languageData{"Game::Settings::LanguageSaveData", [](auto type) {
    type.Field("LanguageIndex", &LanguageSaveData::LanguageIndex);
}};

namespace {

std::shared_ptr<SaveLoadManager> SettingsManager() {
    std::shared_ptr<::App::AppContext> context = ::App::AppContext::Instance();
    if (!context) return nullptr;
    return Corvel::Contexts::AppContextAPI::GetSettingsSaveLoadManager(*context);
}

} // namespace

// --- SettingsView

SettingsView::SettingsView() : _settingsSaveController(std::make_unique<Game::Settings::SettingsSaveController>()) {}

SettingsView::~SettingsView() = default;

void SettingsView::SetAimModeIndex(int index) {
    AimModeSettingsPresenter::SetAimMode(index > 0 ? AimMode::Manual : AimMode::Auto);
}

int SettingsView::AimModeIndex() const { return static_cast<int>(AimModeSettingsPresenter::GetAimMode()); }

void SettingsView::SetupQuality(int level) { _qualityLevel = std::clamp(level, 0, std::max(0, _qualityLevelCount - 1)); }

void SettingsView::SetupRenderScale(float scale) {
    _renderScale = std::clamp(scale, MIN_RENDER_SCALE, MAX_RENDER_SCALE);
}

void SettingsView::SetFpsOptionCount(int count) {
    _fpsOptionCount = std::max(0, count);
    if (_fpsOptionCount > 0) _fpsIndex = std::clamp(_fpsIndex, 0, _fpsOptionCount - 1);
}

void SettingsView::SetupFpsIndex(int index) {
    P::Log(fmt::format("Setup fps index = {0}", index));
    _fpsIndex = index;
    if (_fpsOptionCount > 0)
        _fpsIndex = std::clamp(_fpsIndex, 0, _fpsOptionCount - 1);
    else
        P::LogWarning("SetupFpsIndex called before FPS options initialized.");
}

void SettingsView::SetMusicVolume(float percent) { _musicVolume = std::clamp(percent, 0.0f, 100.0f) / 100.0f; }

void SettingsView::SetSoundVolume(float percent) { _soundVolume = std::clamp(percent, 0.0f, 100.0f) / 100.0f; }

// --- SettingsSaveLoader

void SettingsSaveLoader::SetupData(SettingsView& view, const SettingsSaveData& data) {
    view.SetAimModeIndex(data.AimModeIndex);
    view.SetupQuality(data.QualityLevel);
    view.SetupRenderScale(data.RenderScale);
    view.SetupFpsIndex(data.TargetFpsIndex);
    view.SetMusicVolume(data.MusicVolume * 100.0f);
    view.SetSoundVolume(data.SoundVolume * 100.0f);
}

void SettingsSaveLoader::SetupByDefault(SettingsView& view) {
    view.SetupQuality(1);
    view.SetupRenderScale(0.5f);
    view.SetupFpsIndex(1);
    view.SetMusicVolume(50.0f);
    view.SetSoundVolume(50.0f);
}

SettingsSaveData SettingsSaveLoader::ConvertToData(SettingsView& view) {
    SettingsSaveData data;
    data.AimModeIndex = view.AimModeIndex();
    data.QualityLevel = view.QualityLevel();
    data.RenderScale = view.RenderScale();
    data.TargetFpsIndex = view.FpsIndex();
    data.ResolutionIndex = view.ResolutionIndex();
    data.MusicVolume = view.MusicVolume();
    data.SoundVolume = view.SoundVolume();
    return data;
}

std::shared_ptr<SettingsView> SettingsSaveLoader::GetService() {
    std::shared_ptr<Corvel::Contexts::IContext> context = SettingsSaver::CurrentSceneContext();
    if (!context) return nullptr;
    return context->GetValue<SettingsView>(Corvel::Contexts::GameContextAPI::SettingsView);
}

// --- LanguageSaveLoader

void LanguageSaveLoader::SetupData(SaveLoadManager&, const LanguageSaveData& data) {
    LanguageSettingsPresenter::SetLanguageIndexValue(data.LanguageIndex);
    P::Log(fmt::format("Setup data {0}", data.LanguageIndex));
}

LanguageSaveData LanguageSaveLoader::ConvertToData(SaveLoadManager&) {
    return LanguageSaveData{LanguageSettingsPresenter::LanguageIndex()};
}

std::shared_ptr<SaveLoadManager> LanguageSaveLoader::GetService() { return SettingsManager(); }

// --- SettingsSaveController

Engine::Task<Result<>> SettingsSaveController::LoadSettings() {
    std::shared_ptr<SaveLoadManager> manager = SettingsManager();
    if (!manager) co_return Result<>::FromFailed("There is no app context with a settings save manager.");
    P::Log("<color=#F8FF00>SettingsSaveController: load await</color>");
    Result<> result = co_await manager->Load();
    P::Log("<color=#F8FF00>SettingsSaveController: end await</color>");
    co_return result;
}

Engine::Task<Result<>> SettingsSaveController::SaveSettings() {
    std::shared_ptr<SaveLoadManager> manager = SettingsManager();
    if (!manager) co_return Result<>::FromFailed("There is no app context with a settings save manager.");
    P::Log("SaveSettings");
    co_return co_await manager->Save();
}

// --- SettingsSaver

Engine::Task<Result<>> SettingsSaver::Save() {
    std::shared_ptr<Corvel::Contexts::IContext> context = CurrentSceneContext();
    std::shared_ptr<SettingsView> view =
        context ? context->GetValue<SettingsView>(Corvel::Contexts::GameContextAPI::SettingsView) : nullptr;
    if (!view) co_return Result<>::FromFailed("The current scene has no settings view.");
    co_return co_await view->SettingsSaveController().SaveSettings();
}

} // namespace Game::Settings
