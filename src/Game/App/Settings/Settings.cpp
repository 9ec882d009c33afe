/*
 * Moves settings between the save records and the running game. SettingsSaver::Save looks up the
 * current scene's settings view, whose SettingsSaveController asks the app context's save manager
 * to write. The two loaders translate: one between SettingsSaveData and the view's presenters, the
 * other between LanguageSaveData and the static language index. A missing context, manager or view
 * is reported as a failed Result by the load and save tasks, and as null by the GetService
 * methods.
 */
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
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace Game::Settings {

using Modules::SaveSystem::SaveLoadManager;
using Modules::SaveSystem::Extensions::Result;

// The quoted names are what the fields are registered under, separately from the C++ members, so
// renaming a member does not require changing its string.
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

// Returns null when there is no app context; LoadSettings and SaveSettings check for that before
// using the manager.
std::shared_ptr<SaveLoadManager> SettingsManager() {
    std::shared_ptr<::App::AppContext> context = ::App::AppContext::Instance();
    if (!context) return nullptr;
    return Corvel::Contexts::AppContextAPI::GetSettingsSaveLoadManager(*context);
}

} // namespace

// --- SettingsSaveLoader

void SettingsSaveLoader::SetupData(SettingsView& view, const SettingsSaveData& data) {
    // Each value goes through its presenter's setter, so range checks such as the render scale's
    // 0.3 to 1 also apply to stored data.
    view.GameSettingsPresenter().AimModeSettingsPresenter().SetAimModeIndex(data.AimModeIndex);
    GraphicsSettingsPresenter& graphics = view.GraphicsSettingsPresenter();
    graphics.SetupQuality(data.QualityLevel);
    graphics.RenderScaleSettingsPresenter().SetupRenderScale(data.RenderScale);
    // The options are built only when the view initialises, so this index is kept as stored.
    graphics.TargetFpsSettingsPresenter().SetupFpsIndex(data.TargetFpsIndex);
    // The record holds volumes as 0..1 but the setters take percentages: 0.5 is passed as 50 and
    // reaches the audio manager as 0.5 again. Without the factor it would end up as 0.005.
    view.MusicSettingsPresenter().SetMusicVolume(data.MusicVolume * 100.0f);
    view.MusicSettingsPresenter().SetSoundVolume(data.SoundVolume * 100.0f);
}

void SettingsSaveLoader::SetupByDefault(SettingsView& view) {
    GraphicsSettingsPresenter& graphics = view.GraphicsSettingsPresenter();
    graphics.SetupQuality(1);
    // This differs from the presenter's own default of 0.7. Being positive and in range, 0.5 is
    // kept by a later OnStartGame.
    graphics.RenderScaleSettingsPresenter().SetupRenderScale(0.5f);
    graphics.TargetFpsSettingsPresenter().SetupFpsIndex(1);
    view.MusicSettingsPresenter().SetMusicVolume(50.0f);
    view.MusicSettingsPresenter().SetSoundVolume(50.0f);
}

SettingsSaveData SettingsSaveLoader::ConvertToData(SettingsView& view) {
    GraphicsSettingsPresenter& graphics = view.GraphicsSettingsPresenter();
    SettingsSaveData data;
    // The mode is stored as its enum number, so reordering the enum would change the meaning of
    // existing records.
    data.AimModeIndex = static_cast<int>(AimModeSettingsPresenter::GetAimMode());
    data.QualityLevel = graphics.QualityLevel();
    data.RenderScale = graphics.RenderScaleSettingsPresenter().RenderScale();
    data.TargetFpsIndex = graphics.TargetFpsSettingsPresenter().FpsIndex();
    data.ResolutionIndex = graphics.ScreenResolutionSettingsPresenter().ResolutionIndex();
    // Both volume getters throw when there is no audio manager, in which case no record is
    // returned.
    data.MusicVolume = view.MusicSettingsPresenter().MusicVolume();
    data.SoundVolume = view.MusicSettingsPresenter().SoundVolume();
    return data;
}

std::shared_ptr<SettingsView> SettingsSaveLoader::GetService() {
    // The view belongs to a scene, so it is looked up on each call instead of being kept; without
    // a scene context the result is null.
    std::shared_ptr<Corvel::Contexts::IContext> context = SettingsSaver::CurrentSceneContext();
    if (!context) return nullptr;
    return context->GetValue<SettingsView>(Corvel::Contexts::GameContextAPI::SettingsView);
}

// --- LanguageSaveLoader

void LanguageSaveLoader::SetupData(SaveLoadManager&, const LanguageSaveData& data) {
    // Only the static index is set, unclamped. The language itself changes when
    // LanguageSettingsPresenter::OnInitGame next runs, so the load has to finish before that call
    // for it to pick up the stored choice. The manager argument is not needed, as the index is
    // static.
    LanguageSettingsPresenter::SetLanguageIndexValue(data.LanguageIndex);
    P::Log(fmt::format("Setup data {0}", data.LanguageIndex));
}

LanguageSaveData LanguageSaveLoader::ConvertToData(SaveLoadManager&) {
    return LanguageSaveData{LanguageSettingsPresenter::LanguageIndex()};
}

std::shared_ptr<SaveLoadManager> LanguageSaveLoader::GetService() { return SettingsManager(); }

// --- SettingsSaveController

Engine::Task<Result<>> SettingsSaveController::LoadSettings() {
    // The local shared pointer lives in the coroutine frame and keeps the manager alive until the
    // awaited load is done.
    std::shared_ptr<SaveLoadManager> manager = SettingsManager();
    if (!manager) co_return Result<>::FromFailed("There is no app context with a settings save manager.");
    P::Log("<color=#F8FF00>SettingsSaveController: load await</color>");
    // The result is held in a variable so that the second log line appears after the load has
    // ended, whether it succeeded or not.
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
    // A scene without a settings view, or no scene context at all, yields a failed result and
    // nothing is written.
    if (!view) co_return Result<>::FromFailed("The current scene has no settings view.");
    // The view pointer stays in this coroutine's frame during the await, so the view cannot be
    // destroyed while its controller is saving.
    co_return co_await view->SettingsSaveController().SaveSettings();
}

} // namespace Game::Settings
