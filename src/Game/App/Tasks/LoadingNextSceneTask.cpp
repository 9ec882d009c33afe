/*
 * Runs the loading step that moves on to the next scene, with its two settings read from data or
 * set in code.
 */
#include "Game/App/Tasks/LoadingNextSceneTask.h"

#include "Engine/Data/ReadContext.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SceneLoader.h"

namespace App {

static const Engine::TypeRegistration<LoadingNextSceneTask> s_type{"App::LoadingNextSceneTask"};

void LoadingNextSceneTask::Register(Engine::TypeBuilder<LoadingNextSceneTask> type) {
    type.Base<LoadingTask>()
        .Field("sceneMode", &LoadingNextSceneTask::_sceneMode)
        .Field("activateScene", &LoadingNextSceneTask::_activateScene);
}

namespace {
constexpr const char* HELD_ACTIVATION_ERROR = "LoadingNextSceneTask with activateScene false never completes: nothing releases its scene";
}

void LoadingNextSceneTask::OnAfterDeserialize(const Engine::ReadContext& context) const {
    if (!_activateScene) context.Fail(HELD_ACTIVATION_ERROR);
}

Engine::Task<Result> LoadingNextSceneTask::Do() {
    // The setter can turn activation off after the data check has passed, so the refusal is
    // repeated here, before any load has begun.
    if (!_activateScene) co_return Result::Fail(HELD_ACTIVATION_ERROR);
    co_await SceneLoader::LoadNextSceneAsync(_sceneMode, _activateScene);
    co_return Result::Success();
}

} // namespace App
