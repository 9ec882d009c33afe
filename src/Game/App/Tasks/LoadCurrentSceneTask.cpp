/*
 * Awaits SceneLoader's reload before reporting success; unlike LoadSceneTask, it makes no
 * ChangeSceneType call of its own.
 */
#include "Game/App/Tasks/LoadCurrentSceneTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SceneLoader.h"

namespace App {

static const Engine::TypeRegistration<LoadCurrentSceneTask> s_type{"App::LoadCurrentSceneTask",
                                                                   [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> LoadCurrentSceneTask::Do() {
    co_await SceneLoader::LoadCurrentScene();
    co_return Result::Success();
}

} // namespace App
