#include "Game/App/Tasks/CreateNewSaveTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Preferences/Preferences.h"
#include "Game/Utils/P.h"

namespace App {

static const Engine::TypeRegistration<CreateNewSaveTask> s_type{"App::CreateNewSaveTask", [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> CreateNewSaveTask::Do() {
    Game::P::Log("Create new save");
    Engine::Preferences::DeleteAll();
    co_return Result::Success();
}

} // namespace App
