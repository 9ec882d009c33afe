#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Game/App/LoadingPipeline.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace App {

class AppLoader;

// The one way other code changes scene: six loading pipelines, each run through the app loader
// with the loading screen. Lives in the app context (key 18) as a value and a system.
class LoadSceneService : public virtual Corvel::Contexts::IInitSystem {
public:
    // Resolves the app loader (key 7) from the context.
    void Init(Corvel::Contexts::IContext& context) override;

    // Each runs its pipeline: the pipeline's own task list becomes the loader's current one,
    // time scale 1, then the loader's run with the screen.
    void LoadMainMenu();
    void RestartScene();
    void LoadNextTask();
    void LoadCampHub();
    // Writes the scene name into the first LoadSceneIndexTask of the level (regular-mission)
    // pipeline and runs it; without such a task logs an error and loads nothing.
    void LoadLevel(const std::string& sceneName);
    void LoadRegularMission(const std::string& sceneName);

    // The build index of the engine's active scene (-1 without one).
    static int GetCurrentSceneIndex();
    static bool IsCampScene();
    static bool IsFirstGameScene();

    // Holds a load whose activation ActivateLoadedOperation may release later.
    void SetLoadOperation(std::shared_ptr<Engine::AsyncOperation> operation) { _loadSceneOperation = std::move(operation); }
    // Allows a held operation to activate; nothing without one or when it is allowed already.
    void ActivateLoadedOperation();

    // The build index of the scene the loaded game was saved in (set from the game-info record;
    // nothing reads it).
    int LastSceneIndex() const noexcept { return _lastSceneIndex; }
    void SetLastSceneIndex(int index) noexcept { _lastSceneIndex = index; }

    const std::shared_ptr<AppLoader>& Loader() const noexcept { return _appLoader; }

    static void Register(Engine::TypeBuilder<LoadSceneService> type);

private:
    // A missing loader or pipeline throws NullReferenceException (configuration).
    void Run(const std::shared_ptr<LoadingPipeline>& pipeline);
    void LoadNamed(const std::shared_ptr<LoadingPipeline>& pipeline, const char* fieldName, const std::string& sceneName);

    int _lastSceneIndex = -1;
    std::shared_ptr<AppLoader> _appLoader;
    std::shared_ptr<LoadingPipeline> _restartScenePipeline;
    std::shared_ptr<LoadingPipeline> _loadMenuPipeline;
    std::shared_ptr<LoadingPipeline> _loadCampHubPipeline;
    std::shared_ptr<LoadingPipeline> _loadNextScenePipeline;
    std::shared_ptr<LoadingPipeline> _loadLevelPipeline;
    std::shared_ptr<LoadingPipeline> _loadRegularMissionPipeline;
    std::shared_ptr<Engine::AsyncOperation> _loadSceneOperation;
};

} // namespace App
