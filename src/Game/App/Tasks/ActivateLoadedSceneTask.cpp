/*
 * Looks the scene service up in the app context on each run, asks it to activate the loaded scene
 * and reports success a frame later.
 */
#include "Game/App/Tasks/ActivateLoadedSceneTask.h"

#include <memory>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/NextFrame.h"
#include "Game/App/LoadSceneService.h"
#include "Game/App/Tasks/TaskServices.h"
#include "Game/Codegen/Context/AppContextAPI.h"

namespace App {

static const Engine::TypeRegistration<ActivateLoadedSceneTask> s_type{"App::ActivateLoadedSceneTask"};

void ActivateLoadedSceneTask::Register(Engine::TypeBuilder<ActivateLoadedSceneTask> type) {
    type.Base<LoadingTask>().Field("sceneName", &ActivateLoadedSceneTask::_sceneName);
}

Engine::Task<Result> ActivateLoadedSceneTask::Do() {
    // Held as a local, so the service stays alive across the frame wait.
    const std::shared_ptr<LoadSceneService> service =
        Corvel::Contexts::AppContextAPI::GetLoadSceneService(TaskServices::RequireAppContext());
    TaskServices::Require(service, "The scene service").ActivateLoadedOperation();
    // Success means activation was requested and a frame has passed; the scene's state is not
    // checked.
    co_await Engine::NextFrame();
    co_return Result::Success();
}

} // namespace App
