#include "Game/App/Tasks/DelayLoadingTask.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Tasks/WaitForSeconds.h"

namespace App {

static const Engine::TypeRegistration<DelayLoadingTask> s_type{"App::DelayLoadingTask"};

void DelayLoadingTask::Register(Engine::TypeBuilder<DelayLoadingTask> type) {
    type.Base<LoadingTask>().Field("secondsDelay", &DelayLoadingTask::_secondsDelay);
}

Engine::Task<Result> DelayLoadingTask::Do() {
    // The wait is whole milliseconds, rounded halves to even; a negative delay waits nothing.
    const int milliseconds = Engine::Mathf::RoundToInt(_secondsDelay * 1000.0f);
    co_await Engine::WaitForSeconds(static_cast<float>(milliseconds) / 1000.0f);
    co_return Result::Success();
}

} // namespace App
