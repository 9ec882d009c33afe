/*
 * Looks for a GameBootstrapper in one step, without awaiting anything, and reports success whether
 * or not it is found.
 */
#include "Game/App/Tasks/InitGameSceneLoadingTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/FindObjects.h"
#include "Game/Gameplay/Player/System/GameBootstrapper.h"
#include "Game/Utils/P.h"

namespace App {

static const Engine::TypeRegistration<InitGameSceneLoadingTask> s_type{"App::InitGameSceneLoadingTask",
                                                                       [](auto type) { type.template Base<LoadingTask>(); }};

Engine::Task<Result> InitGameSceneLoadingTask::Do() {
    // The object found is only tested, neither kept nor started; the log line is the sole sign of
    // the outcome.
    if (!Engine::FindObjectOfType<Game::Core::GameBootstrapper>())
        Game::P::LogError("GameBootstrapper is null");
    else
        Game::P::Log("GameBootstrapper InitGameSceneLoadingTask");
    co_return Result::Success();
}

} // namespace App
