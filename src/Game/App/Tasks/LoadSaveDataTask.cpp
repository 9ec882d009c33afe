/*
 * Awaits three loads in strict order, each manager being looked up just before its own load. An
 * exception from one ends the task, so the later ones do not start.
 */
#include "Game/App/Tasks/LoadSaveDataTask.h"

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/WaitForSeconds.h"
#include "Game/App/Tasks/TaskServices.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace App {

using Corvel::Contexts::AppContextAPI;

static const Engine::TypeRegistration<LoadSaveDataTask> s_type{"App::LoadSaveDataTask", [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> LoadSaveDataTask::Do() {
    co_await Engine::WaitForSeconds(0.01f);
    // Each manager is held while its load runs (it must outlive its operation).
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager =
        AppContextAPI::GetSaveLoadManager(TaskServices::RequireAppContext());
    co_await TaskServices::Require(manager, "The game save manager").Load();
    // Reassigning releases the previous manager, so this must stay below the await of its load;
    // the same holds for the next reassignment.
    manager = AppContextAPI::GetSettingsSaveLoadManager(TaskServices::RequireAppContext());
    co_await TaskServices::Require(manager, "The settings save manager").Load();
    manager = AppContextAPI::GetOffersSaveLoadManager(TaskServices::RequireAppContext());
    co_await TaskServices::Require(manager, "The offers save manager").Load();
    co_return Result::Success();
}

} // namespace App
