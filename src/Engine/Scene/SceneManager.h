#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Scene/AsyncOperation.h"
#include "Engine/Scene/ISceneSource.h"
#include "Engine/Scene/LoadSceneMode.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

// One entry of the build list; its build index is its position.
struct SceneBuildEntry {
    std::string name;
    std::string path; // empty: the name
};

// Loads and unloads scenes by build index or name. A fresh runtime has one empty active scene,
// "Untitled" (build index -1), and the scene of objects kept across loads, "DontDestroyOnLoad",
// which is never active and not counted among the loaded scenes. State lives in the runtime.
class SceneManager {
public:
    static void SetBuildList(std::vector<SceneBuildEntry> entries);
    static const std::vector<SceneBuildEntry>& BuildList();
    static int SceneCountInBuildSettings();
    // -1 when the build list has no such scene.
    static int BuildIndexOf(std::string_view name);
    static int BuildIndexOfPath(std::string_view path);

    static void SetSceneSource(std::shared_ptr<ISceneSource> source);
    static const std::shared_ptr<ISceneSource>& SceneSource();

    // Queues a load; it completes at the end of the frame (or a later one while its activation is
    // held). A scene outside the build list logs an error and gives null.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Between frames, loads now; inside a frame, as LoadSceneAsync. false for an unknown scene.
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);

    // Queues an unload of a loaded scene; completes at the end of the frame. A scene that is not
    // loaded, or the last loaded scene, logs an error and gives null.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::shared_ptr<Scene>& scene);

    static std::shared_ptr<Scene> GetActiveScene();
    // false (nothing changes) unless the scene is loaded and is not "DontDestroyOnLoad".
    static bool SetActiveScene(const std::shared_ptr<Scene>& scene);

    // The loaded scenes in load order, without "DontDestroyOnLoad".
    static int SceneCount();
    static std::shared_ptr<Scene> GetSceneAt(int index); // throws ArgumentOutOfRangeException
    // The first loaded scene with that name / index, or null.
    static std::shared_ptr<Scene> GetSceneByName(std::string_view name);
    static std::shared_ptr<Scene> GetSceneByBuildIndex(int buildIndex);
    static std::shared_ptr<Scene> DontDestroyOnLoadScene();

    // Raised after a loaded scene's objects ran Awake and OnEnable (before their Start).
    static inline Signal<std::shared_ptr<Scene>, LoadSceneMode> OnSceneLoaded;
    // Raised after a scene's objects were destroyed and it left the loaded list.
    static inline Signal<std::shared_ptr<Scene>> OnSceneUnloaded;
    // (previous, next)
    static inline Signal<std::shared_ptr<Scene>, std::shared_ptr<Scene>> OnActiveSceneChanged;

private:
    friend class Runtime;

    static void ResetState();
    static void ProcessOperations();
    static std::shared_ptr<AsyncOperation> QueueLoad(int buildIndex, LoadSceneMode mode);
    static std::shared_ptr<AsyncOperation> QueueUnload(const std::shared_ptr<Scene>& scene);
    static void RunLoad(AsyncOperation& operation, int buildIndex, LoadSceneMode mode);
    static void RunUnload(AsyncOperation& operation, const std::shared_ptr<Scene>& scene);
    static void Complete(AsyncOperation& operation, std::shared_ptr<Scene> scene);
};

} // namespace Engine
