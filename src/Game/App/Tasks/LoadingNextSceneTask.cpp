#include "Game/App/Tasks/LoadingNextSceneTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SceneLoader.h"

namespace App {

static const Engine::TypeRegistration<LoadingNextSceneTask> s_type{"App::LoadingNextSceneTask"};

void LoadingNextSceneTask::Register(Engine::TypeBuilder<LoadingNextSceneTask> type) {
    type.Base<LoadingTask>()
        .Field("sceneMode", &LoadingNextSceneTask::_sceneMode)
        .Field("activateScene", &LoadingNextSceneTask::_activateScene);
}

Engine::Task<Result> LoadingNextSceneTask::Do() {
    co_await SceneLoader::LoadNextSceneAsync(_sceneMode, _activateScene);
    co_return Result::Success();
}

} // namespace App
