/*
 * Hands the game save manager's repository straight to a CampTutorialSaveLoader without calling
 * the manager's Load, so it works with whatever the repository holds at that moment.
 */
#include "Game/App/Tasks/LoadTutorialDataTask.h"

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/WaitForSeconds.h"
#include "Game/App/Tasks/TaskServices.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Meta/Camp/Tutorial/CampTutorialSaveLoader.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace App {

using Corvel::Contexts::AppContextAPI;

static const Engine::TypeRegistration<LoadTutorialDataTask> s_type{"App::LoadTutorialDataTask",
                                                                   [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> LoadTutorialDataTask::Do() {
    co_await Engine::WaitForSeconds(0.01f);
    // Local to the run, so no loader state carries over to the next one; LoadGame is a plain call
    // that returns before success is reported.
    Game::Meta::CampTutorialSaveLoader loader;
    const std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager =
        AppContextAPI::GetSaveLoadManager(TaskServices::RequireAppContext());
    loader.LoadGame(TaskServices::Require(manager, "The game save manager").GameRepository());
    co_return Result::Success();
}

} // namespace App
