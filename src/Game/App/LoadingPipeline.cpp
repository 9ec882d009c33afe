/*
 * Registers the loading task type and the pipeline, whose shared task list is stored through
 * TaskListField under "LoadingTasks".
 */
#include "Game/App/LoadingPipeline.h"

#include "Engine/Data/TypeRegistration.h"

namespace App {

static const Engine::TypeRegistration<LoadingTask> s_taskType{"App::LoadingTask"};
static const Engine::TypeRegistration<LoadingPipeline> s_type{"App::LoadingPipeline"};

void LoadingPipeline::Register(Engine::TypeBuilder<LoadingPipeline> type) {
    TaskListField(type, "LoadingTasks", &LoadingPipeline::_loadingTasks);
}

} // namespace App
