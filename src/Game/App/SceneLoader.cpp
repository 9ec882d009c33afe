/*
 * Passes scene loads and unloads to the engine and keeps one recorded build index in a runtime
 * service, read and written through Current. A single-mode load by build index updates the record;
 * loads by name or path and the reload of the active scene do not, so after those it changes only
 * through ChangeSceneType or UpdateCurrentScene.
 */
#include "Game/App/SceneLoader.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/NextFrame.h"

namespace App {

namespace {

// The recorded scene, kept as a runtime service so that a fresh runtime starts at 0.
struct SceneLoaderState {
    int currentScene = 0;
};

// Returns a reference, so assigning to the call changes the record. The service is looked up each
// time rather than cached, which keeps this valid across a runtime reset.
int& Current() { return Engine::Runtime::GetService<SceneLoaderState>()->currentScene; }

int ActiveBuildIndex() {
    const auto scene = Engine::SceneManager::GetActiveScene();
    return scene ? scene->BuildIndex() : -1;
}

} // namespace

SceneType SceneLoader::CurrentScene() { return static_cast<SceneType>(Current()); }

std::shared_ptr<Engine::AsyncOperation> SceneLoader::LoadScene(std::string_view sceneName, Engine::LoadSceneMode mode) {
    return Engine::SceneManager::LoadSceneAsync(sceneName, mode);
}

std::shared_ptr<Engine::AsyncOperation> SceneLoader::LoadScene(int buildIndex, Engine::LoadSceneMode mode) {
    // The record changes before the engine is asked, so it can name the new scene while the old
    // one is still active. An additive load leaves it alone.
    if (mode == Engine::LoadSceneMode::Single) ChangeSceneType(buildIndex);
    return Engine::SceneManager::LoadSceneAsync(buildIndex, mode);
}

std::shared_ptr<Engine::AsyncOperation> SceneLoader::LoadCurrentScene() {
    const auto scene = Engine::SceneManager::GetActiveScene();
    return Engine::SceneManager::LoadSceneAsync(scene ? scene->Name() : std::string(), Engine::LoadSceneMode::Single);
}

std::shared_ptr<Engine::AsyncOperation> SceneLoader::LoadNextSceneAsync(Engine::LoadSceneMode mode, bool activateScene) {
    // From active scene 1 this asks for 2; with no active scene, -1 + 1 asks for 0.
    auto operation = LoadScene(ActiveBuildIndex() + 1, mode);
    if (operation) operation->SetAllowSceneActivation(activateScene);
    return operation;
}

std::shared_ptr<Engine::AsyncOperation> SceneLoader::LoadSceneByPath(std::string_view scenePath) {
    const int index = Engine::SceneManager::BuildIndexOfPath(scenePath);
    // An unknown path goes to the engine as it is, so its refusal names what was asked for.
    if (index < 0) return LoadScene(scenePath, Engine::LoadSceneMode::Single);
    return LoadScene(Engine::SceneManager::BuildList()[static_cast<std::size_t>(index)].name, Engine::LoadSceneMode::Single);
}

std::shared_ptr<Engine::AsyncOperation> SceneLoader::UnloadScene(int buildIndex) {
    return Engine::SceneManager::UnloadSceneAsync(buildIndex);
}

std::shared_ptr<Engine::AsyncOperation> SceneLoader::UnloadScene(std::string_view sceneName) {
    return Engine::SceneManager::UnloadSceneAsync(sceneName);
}

void SceneLoader::ChangeSceneType(std::string_view sceneName) {
    const auto scene = Engine::SceneManager::GetSceneByName(sceneName);
    Current() = scene ? scene->BuildIndex() : -1;
}

void SceneLoader::ChangeSceneType(int buildIndex) { Current() = buildIndex; }

void SceneLoader::UpdateCurrentScene() { Current() = ActiveBuildIndex(); }

// The name is taken by value because the coroutine outlives the call and must own its string. A
// refused load gives a null operation and ends the routine without waiting.
Engine::Routine SceneLoader::LoadYourAsyncScene(std::string sceneName) {
    const auto operation = Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single);
    while (operation && !operation->IsDone()) co_await Engine::NextFrame();
}

} // namespace App
