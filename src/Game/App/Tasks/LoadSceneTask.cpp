/*
 * Calls ChangeSceneType only after the load has finished, so a load that throws records nothing.
 */
#include "Game/App/Tasks/LoadSceneTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SceneLoader.h"

namespace App {

static const Engine::TypeRegistration<LoadSceneTask> s_type{"App::LoadSceneTask"};

void LoadSceneTask::Register(Engine::TypeBuilder<LoadSceneTask> type) {
    type.Base<LoadingTask>().Field("name", &LoadSceneTask::_name);
}

Engine::Task<Result> LoadSceneTask::Do() {
    // Copied so that a SetName during the load cannot change which scene is recorded.
    const std::string name = _name;
    co_await SceneLoader::LoadScene(name, Engine::LoadSceneMode::Single);
    SceneLoader::ChangeSceneType(name);
    co_return Result::Success();
}

} // namespace App
