/*
 * Starts scene changes by handing a configured pipeline's tasks to the app loader. The plain
 * requests go straight to Run, while those with a scene name pass through LoadNamed, which first
 * writes the name into the pipeline's task. Init must have found the loader before any request, or
 * Run throws. Apart from that, the service answers questions about the active scene and can
 * release a held load.
 */
#include "Game/App/LoadSceneService.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/App/AppLoader.h"
#include "Game/App/SceneType.h"
#include "Game/App/Tasks/LoadSceneIndexTask.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Utils/P.h"

namespace App {

static const Engine::TypeRegistration<LoadSceneService> s_type{"App::LoadSceneService"};

void LoadSceneService::Register(Engine::TypeBuilder<LoadSceneService> type) {
    // These texts are the names the pipelines are registered under, without the members' leading
    // underscore; renaming one means changing the data that uses it.
    type.Property("LastSceneIndex", &LoadSceneService::LastSceneIndex, &LoadSceneService::SetLastSceneIndex)
        .Field("restartScenePipeline", &LoadSceneService::_restartScenePipeline)
        .Field("loadMenuPipeline", &LoadSceneService::_loadMenuPipeline)
        .Field("loadCampHubPipeline", &LoadSceneService::_loadCampHubPipeline)
        .Field("loadNextScenePipeline", &LoadSceneService::_loadNextScenePipeline)
        .Field("loadLevelPipeline", &LoadSceneService::_loadLevelPipeline)
        .Field("loadRegularMissionPipeline", &LoadSceneService::_loadRegularMissionPipeline);
}

void LoadSceneService::Init(Corvel::Contexts::IContext& context) {
    _appLoader = Corvel::Contexts::AppContextAPI::GetAppLoader(context);
}

void LoadSceneService::LoadMainMenu() { Run(_loadMenuPipeline); }
void LoadSceneService::RestartScene() { Run(_restartScenePipeline); }
void LoadSceneService::LoadNextTask() { Run(_loadNextScenePipeline); }
void LoadSceneService::LoadCampHub() { Run(_loadCampHubPipeline); }

void LoadSceneService::LoadLevel(const std::string& sceneName) {
    LoadNamed(_loadLevelPipeline, "_loadLevelPipeline", sceneName);
}

void LoadSceneService::LoadRegularMission(const std::string& sceneName) {
    LoadNamed(_loadRegularMissionPipeline, "_loadRegularMissionPipeline", sceneName);
}

void LoadSceneService::LoadNamed(const std::shared_ptr<LoadingPipeline>& pipeline, const char* fieldName,
                                 const std::string& sceneName) {
    // Checked here as well as in Run, because the task list is read first and the message can name
    // the field.
    if (!pipeline) throw Engine::NullReferenceException(std::string("LoadSceneService has no ") + fieldName + ".");
    std::shared_ptr<LoadSceneIndexTask> target;
    for (const auto& task : *pipeline->LoadingTasks())
        if ((target = std::dynamic_pointer_cast<LoadSceneIndexTask>(task))) break;
    if (!target) {
        Game::P::LogError(std::string("[") + fieldName + "] не содержит LoadSceneIndexTask!");
        return;
    }
    // The task is a shared asset: the name stays in it until the next request.
    target->SceneName = sceneName;
    Run(pipeline);
}

void LoadSceneService::Run(const std::shared_ptr<LoadingPipeline>& pipeline) {
    if (!_appLoader) throw Engine::NullReferenceException("LoadSceneService has no app loader.");
    if (!pipeline) throw Engine::NullReferenceException("LoadSceneService has no pipeline to run.");
    // The loader receives the pipeline's own list, so the scene name written by LoadNamed is in
    // the tasks it runs.
    _appLoader->SetTasks(pipeline->LoadingTasks());
    // Reset before the load starts, so a time scale changed by the old scene, such as 0 for a
    // pause, does not carry over.
    Engine::Time::SetTimeScale(1.0f);
    _appLoader->Load(true);
}

int LoadSceneService::GetCurrentSceneIndex() {
    const auto scene = Engine::SceneManager::GetActiveScene();
    // The -1 can be passed on safely as a number, but it is not a valid index into the build's
    // scenes.
    return scene ? scene->BuildIndex() : -1;
}

bool LoadSceneService::IsCampScene() { return GetCurrentSceneIndex() == static_cast<int>(SceneType::Camp); }

bool LoadSceneService::IsFirstGameScene() { return GetCurrentSceneIndex() == static_cast<int>(SceneType::Evacuation); }

void LoadSceneService::ActivateLoadedOperation() {
    // The operation is kept after its release; a repeated call finds activation already allowed
    // and does nothing.
    if (_loadSceneOperation && !_loadSceneOperation->AllowSceneActivation())
        _loadSceneOperation->SetAllowSceneActivation(true);
}

} // namespace App
