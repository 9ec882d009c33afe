#include "Game/App/Tasks/CreateNewSaveTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Preferences/Preferences.h"
#include "Game/App/Tasks/TaskServices.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/PreferencesGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace App {

using Corvel::Contexts::AppContextAPI;

static const Engine::TypeRegistration<CreateNewSaveTask> s_type{"App::CreateNewSaveTask", [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> CreateNewSaveTask::Do() {
    Game::P::Log("Create new save");
    // Progress: every record of game.save (the repository is emptied and its file deleted), and
    // the preference key "GameState" (the preference saver's copy of a game state).
    // Kept: settings.save (volumes, render scale, quality, frame rate, resolution, aim mode,
    // language), the offers save, and the preference keys "MusicVolume", "SoundVolume",
    // "CurrentLanguage" and "AnalyticsManager_FirstLaunch".
    TaskServices::Require(AppContextAPI::GetSaveLoadManager(TaskServices::RequireAppContext()), "The game save manager")
        .GameRepository()
        .ClearSave();
    Engine::Preferences::DeleteKey(Modules::SaveSystem::PreferencesGameStateSaver::GAME_STATE_KEY);
    co_return Result::Success();
}

} // namespace App
