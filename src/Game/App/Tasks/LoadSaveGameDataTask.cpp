/*
 * After a short wait, awaits the load of the game save manager alone; the settings and offers
 * saves that LoadSaveDataTask also reads are not loaded here.
 */
#include "Game/App/Tasks/LoadSaveGameDataTask.h"

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/WaitForSeconds.h"
#include "Game/App/Tasks/TaskServices.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace App {

using Corvel::Contexts::AppContextAPI;

static const Engine::TypeRegistration<LoadSaveGameDataTask> s_type{"App::LoadSaveGameDataTask",
                                                                   [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> LoadSaveGameDataTask::Do() {
    co_await Engine::WaitForSeconds(0.01f);
    // Looked up after the wait, and kept in the coroutine's frame until the load has finished.
    const std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager =
        AppContextAPI::GetSaveLoadManager(TaskServices::RequireAppContext());
    co_await TaskServices::Require(manager, "The game save manager").Load();
    co_return Result::Success();
}

} // namespace App
