#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/LoadSceneMode.h"
#include "Engine/Tasks/Routine.h"
#include "Game/App/SceneType.h"

namespace App {

// The engine's asynchronous scene loads as the loading tasks use them, and the scene last loaded
// in single mode (CurrentScene, 0 until something is recorded). Each load gives the engine's
// operation, or null when the engine refuses the scene (it logs why). The record lives in the
// runtime, so Runtime::Reset starts it again at 0.
class SceneLoader {
public:
    SceneLoader() = delete;

    static SceneType CurrentScene();

    static std::shared_ptr<Engine::AsyncOperation> LoadScene(std::string_view sceneName, Engine::LoadSceneMode mode);
    // A single load records the index as CurrentScene when it is asked for.
    static std::shared_ptr<Engine::AsyncOperation> LoadScene(int buildIndex, Engine::LoadSceneMode mode);
    // Reloads the active scene by its name in single mode.
    static std::shared_ptr<Engine::AsyncOperation> LoadCurrentScene();
    // Loads the build index after the active scene's, then lets it activate only when asked.
    static std::shared_ptr<Engine::AsyncOperation> LoadNextSceneAsync(Engine::LoadSceneMode mode, bool activateScene);
    // Loads the build list's scene of that path by its name in single mode.
    static std::shared_ptr<Engine::AsyncOperation> LoadSceneByPath(std::string_view scenePath);

    static std::shared_ptr<Engine::AsyncOperation> UnloadScene(int buildIndex);
    static std::shared_ptr<Engine::AsyncOperation> UnloadScene(std::string_view sceneName);

    // Records the build index of the loaded scene of that name (-1 when none is loaded).
    static void ChangeSceneType(std::string_view sceneName);
    static void ChangeSceneType(int buildIndex);
    // Records the active scene's build index.
    static void UpdateCurrentScene();

    // A routine (start it on a component) that loads the scene in single mode and yields once
    // per frame until the load is done.
    static Engine::Routine LoadYourAsyncScene(std::string sceneName);
};

} // namespace App
