#include "Game/App/Tasks/LoadCampVisualTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SceneLoader.h"

namespace App {

static const Engine::TypeRegistration<LoadCampVisualTask> s_type{"App::LoadCampVisualTask", [](auto type) {
    type.template Base<LoadingTask>()
        .Field("SceneName_Evening", &LoadCampVisualTask::SceneName_Evening)
        .Field("SceneName_ClearDay", &LoadCampVisualTask::SceneName_ClearDay)
        .Field("SceneName_Night", &LoadCampVisualTask::SceneName_Night)
        .Field("LoadSceneMode", &LoadCampVisualTask::LoadSceneMode);
}};

Engine::Task<Result> LoadCampVisualTask::Do() {
    // A scene the build lacks gives no operation: awaiting it throws and ends the run.
    co_await SceneLoader::LoadScene(SceneName_Evening, LoadSceneMode);
    co_return Result::Success();
}

} // namespace App
