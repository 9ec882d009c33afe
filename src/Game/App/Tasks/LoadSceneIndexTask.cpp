#include "Game/App/Tasks/LoadSceneIndexTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SceneLoader.h"

namespace App {

static const Engine::TypeRegistration<LoadSceneIndexTask> s_type{"App::LoadSceneIndexTask", [](auto type) {
    type.template Base<LoadingTask>()
        .Field("SceneName", &LoadSceneIndexTask::SceneName)
        .Field("LoadSceneMode", &LoadSceneIndexTask::LoadSceneMode);
}};

Engine::Task<Result> LoadSceneIndexTask::Do() {
    // Taken before the wait: a later write of the shared asset is for the next run.
    const std::string sceneName = SceneName;
    const Engine::LoadSceneMode mode = LoadSceneMode;
    co_await SceneLoader::LoadScene(sceneName, mode);
    if (mode == Engine::LoadSceneMode::Single) SceneLoader::ChangeSceneType(sceneName);
    co_return Result::Success();
}

} // namespace App
