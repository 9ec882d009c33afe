#pragma once

#include <memory>

#include "Engine/Collections/List.h"
#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Game/App/Result.h"

namespace App {

// One step of a loading pipeline: a configuration asset whose Do runs on the main loop and
// reports a Result. The same asset may sit in several pipelines and keeps its fields between
// runs. Failures the task expects become a failed Result; anything else is an exception of
// the returned task, which stops the loader's run.
class LoadingTask : public virtual Engine::Object {
public:
    virtual Engine::Task<Result> Do() = 0;
};

// A list of tasks shared by reference: pipelines hand the list object itself to the loader.
using LoadingTaskList = Engine::List<std::shared_ptr<LoadingTask>>;

} // namespace App
