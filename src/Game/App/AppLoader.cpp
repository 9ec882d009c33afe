#include "Game/App/AppLoader.h"

#include <exception>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/LoadingPipeline.h"
#include "Game/Utils/P.h"

namespace App {

static const Engine::TypeRegistration<AppLoader> s_type{"App::AppLoader"};

void AppLoader::Register(Engine::TypeBuilder<AppLoader> type) {
    type.Field("autoRun", &AppLoader::_autoRun);
    LoadingPipeline::TaskListField(type, "loadingPipeline", &AppLoader::_loadingPipeline);
}

void AppLoader::Construct(std::shared_ptr<LoadingTaskList> tasks) {
    Engine::Time::SetTimeScale(1.0f);
    _loadingPipeline = std::move(tasks);
}

void AppLoader::Load(bool withScreen) {
    // A second run beside the first would share the events, and the first to end would clear
    // IsLoading while the other still runs.
    if (_isLoading) {
        Game::P::LogWarning("Loading is in progress: the new load is refused");
        return;
    }
    if (withScreen) OnLoadingScreenUsed.Invoke();
    LoadAsync(_loadingPipeline);
}

Engine::Task<> AppLoader::LoadAsync(std::shared_ptr<LoadingTaskList> tasks) {
    // The loader lives with the app context; holding it keeps its events valid while the run
    // waits, even if its object goes first.
    const std::shared_ptr<Engine::Object> keepAlive = weak_from_this().lock();

    // Before the run starts, so a refused list leaves the loader idle.
    if (!tasks) throw Engine::NullReferenceException("The loading task list is null.");

    _isLoading = true;
    OnLoadingStarted.Invoke();
    for (std::size_t i = 0; i < tasks->size(); ++i) {
        const std::shared_ptr<LoadingTask> task = (*tasks)[i];
        Result result = Result::Success();
        // An empty entry has nothing to run: it is logged and passed over like a done task, so
        // the rest of the pipeline still loads.
        if (!task) {
            Game::P::Log("Loading task = null");
        } else {
            // A task that throws counts as failed: the run goes on, so the screen never freezes.
            try {
                result = co_await task->Do();
            } catch (const std::exception& e) {
                result = Result::Fail(e.what());
            } catch (...) {
                result = Result::Fail("unknown exception");
            }
        }

        OnProgressChanged.Invoke(static_cast<float>(i + 1) / static_cast<float>(tasks->size()));

        if (!result.IsSuccess) Game::P::LogError("Loading error = " + result.Error);
    }

    _isLoading = false;
    OnLoadingFinished.Invoke();
}

void AppLoader::Start() {
    if (_autoRun) Load(true);
}

} // namespace App
