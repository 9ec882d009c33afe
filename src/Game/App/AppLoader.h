#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Task.h"
#include "Game/App/LoadingTask.h"

namespace App {

// Runs one list of loading tasks at a time, in order, on the main loop, awaiting each, and
// reports the run through its events (the loading screen follows them). A failed result, and a
// task that throws, is logged ("Loading error = " and its text) and the run goes on.
class AppLoader : public Engine::Component {
public:
    // Raised by a run that is to use the loading screen, before it starts.
    Engine::Signal<> OnLoadingScreenUsed;
    Engine::Signal<> OnLoadingStarted;
    // Raised when a run has done its last task.
    Engine::Signal<> OnLoadingFinished;
    // After each task: the fraction of the list's tasks done.
    Engine::Signal<float> OnProgressChanged;

    // Sets the time scale to 1 and makes the list the current one (the object itself).
    void Construct(std::shared_ptr<LoadingTaskList> tasks);

    // Starts a run over the current list without awaiting it; with the screen, raises
    // OnLoadingScreenUsed first. Returns once the run waits (or has finished). Refused, with a
    // warning, while a run is in progress.
    void Load(bool withScreen);

    // The run itself. Nobody needs to await it: dropping the task lets it run on.
    Engine::Task<> LoadAsync(std::shared_ptr<LoadingTaskList> tasks);

    bool IsLoading() const noexcept { return _isLoading; }

    // The current list, replaced (not copied) by whoever runs a pipeline.
    const std::shared_ptr<LoadingTaskList>& Tasks() const noexcept { return _loadingPipeline; }
    void SetTasks(std::shared_ptr<LoadingTaskList> tasks) { _loadingPipeline = std::move(tasks); }

    bool AutoRun() const noexcept { return _autoRun; }
    void SetAutoRun(bool autoRun) noexcept { _autoRun = autoRun; }

    static void Register(Engine::TypeBuilder<AppLoader> type);

protected:
    void Start() override;

private:
    bool _autoRun = true;
    std::shared_ptr<LoadingTaskList> _loadingPipeline = std::make_shared<LoadingTaskList>();
    bool _isLoading = false;
};

} // namespace App
