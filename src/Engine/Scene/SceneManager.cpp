/*
 * Keeps the build list, the loaded scenes and a queue of load and unload requests in the runtime's
 * scene data. A request is checked, then queued together with the operation object its caller
 * receives. ProcessOperations later takes requests from the front and hands them to RunLoad or
 * RunUnload, which change the loaded list, raise the signals and complete the operation. LoadScene
 * called between frames skips the queue and runs the load directly.
 */
#include "Engine/Scene/SceneManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Engine/Core/ConstructionScope.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/RuntimeData.h"

namespace Engine {

// The signals are static members outside the runtime data, so replacing that data would not drop
// their handlers; they are cleared here.
void SceneManager::ResetState() {
    OnSceneLoaded.Clear();
    OnSceneUnloaded.Clear();
    OnActiveSceneChanged.Clear();
}

// ---------------------------------------------------------------- build list

void SceneManager::SetBuildList(std::vector<SceneBuildEntry> entries) {
    // Filling the path here lets BuildIndexOfPath find an entry that was given without one, by its
    // name.
    for (auto& e : entries)
        if (e.path.empty()) e.path = e.name;
    Runtime::Data().scenes.buildList = std::move(entries);
}

const std::vector<SceneBuildEntry>& SceneManager::BuildList() { return Runtime::Data().scenes.buildList; }

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Runtime::Data().scenes.buildList.size()); }

int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& list = Runtime::Data().scenes.buildList;
    // With duplicate names the lowest index wins, so a later entry of the same name is reachable
    // by index or path.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

int SceneManager::BuildIndexOfPath(std::string_view path) {
    const auto& list = Runtime::Data().scenes.buildList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].path == path) return static_cast<int>(i);
    return -1;
}

void SceneManager::SetSceneSource(std::shared_ptr<ISceneSource> source) {
    Runtime::Data().scenes.source = std::move(source);
}

const std::shared_ptr<ISceneSource>& SceneManager::SceneSource() { return Runtime::Data().scenes.source; }

// ---------------------------------------------------------------- loaded scenes

std::shared_ptr<Scene> SceneManager::GetActiveScene() { return Runtime::Data().scenes.active; }

bool SceneManager::SetActiveScene(const std::shared_ptr<Scene>& scene) {
    SceneData& s = Runtime::Data().scenes;
    if (!scene || !scene->_loaded || scene == s.dontDestroyOnLoad) return false;
    if (std::find(s.loaded.begin(), s.loaded.end(), scene) == s.loaded.end()) return false;
    // Choosing the scene that is already active succeeds without raising the signal.
    if (scene == s.active) return true;
    // Copied before the overwrite, so the handlers still receive the old scene.
    std::shared_ptr<Scene> previous = s.active;
    s.active = scene;
    OnActiveSceneChanged(previous, scene);
    return true;
}

int SceneManager::SceneCount() { return static_cast<int>(Runtime::Data().scenes.loaded.size()); }

std::shared_ptr<Scene> SceneManager::GetSceneAt(int index) {
    const auto& loaded = Runtime::Data().scenes.loaded;
    // Tested while still signed: -1 cast to size_t would become a huge index.
    if (index < 0 || index >= static_cast<int>(loaded.size())) throw ArgumentOutOfRangeException("index");
    return loaded[static_cast<std::size_t>(index)];
}

std::shared_ptr<Scene> SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : Runtime::Data().scenes.loaded)
        if (scene->Name() == name) return scene;
    return nullptr;
}

// Scenes outside the build list share index -1, so -1 gives the first of those still loaded.
std::shared_ptr<Scene> SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const auto& scene : Runtime::Data().scenes.loaded)
        if (scene->BuildIndex() == buildIndex) return scene;
    return nullptr;
}

std::shared_ptr<Scene> SceneManager::DontDestroyOnLoadScene() { return Runtime::Data().scenes.dontDestroyOnLoad; }

// ---------------------------------------------------------------- requests

std::shared_ptr<AsyncOperation> SceneManager::QueueLoad(int buildIndex, LoadSceneMode mode) {
    // Queue and caller share the operation; dropping the returned pointer does not cancel the
    // load.
    auto operation = std::make_shared<AsyncOperation>();
    SceneData::Pending pending;
    pending.operation = operation;
    pending.buildIndex = buildIndex;
    pending.mode = mode;
    Runtime::Data().scenes.operations.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        Log::Error(fmt::format("Scene with build index {0} cannot be loaded: it is not in the build list.", buildIndex));
        return nullptr;
    }
    return QueueLoad(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error(fmt::format("Scene '{0}' cannot be loaded: it is not in the build list.", name));
        return nullptr;
    }
    return QueueLoad(index, mode);
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    // Inside a frame, true means only that the load was queued; it can still fail when it runs.
    if (Runtime::InFrame()) return LoadSceneAsync(buildIndex, mode) != nullptr;
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        Log::Error(fmt::format("Scene with build index {0} cannot be loaded: it is not in the build list.", buildIndex));
        return false;
    }
    // A local operation is enough, as RunLoad completes it before returning. The activation flag
    // is not consulted on this path.
    AsyncOperation operation;
    RunLoad(operation, buildIndex, mode);
    return !operation.HasFailed();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error(fmt::format("Scene '{0}' cannot be loaded: it is not in the build list.", name));
        return false;
    }
    return LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::QueueUnload(const std::shared_ptr<Scene>& scene) {
    SceneData& s = Runtime::Data().scenes;
    // The null test comes first because the lookups by name and index pass null when nothing
    // matches.
    const bool loaded = scene && scene->_loaded && scene != s.dontDestroyOnLoad &&
                        std::find(s.loaded.begin(), s.loaded.end(), scene) != s.loaded.end();
    if (!loaded) {
        Log::Error("The scene to unload is not loaded.");
        return nullptr;
    }
    // This counts the scenes loaded now, not the unloads already queued. With two scenes loaded,
    // unloading both passes here twice; RunUnload then fails the second.
    if (s.loaded.size() <= 1) {
        Log::Error(fmt::format("Scene '{0}' is the last loaded scene and cannot be unloaded.", scene->Name()));
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    SceneData::Pending pending;
    pending.operation = operation;
    pending.unload = scene;
    s.operations.push_back(std::move(pending));
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return QueueUnload(GetSceneByBuildIndex(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return QueueUnload(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::shared_ptr<Scene>& scene) {
    return QueueUnload(scene);
}

// ---------------------------------------------------------------- processing

void SceneManager::ProcessOperations() {
    SceneData& s = Runtime::Data().scenes;
    // Operations queued by completion handlers wait for the next frame.
    std::size_t count = s.operations.size();
    // With two operations queued at the start and one added by a handler, two run and the third
    // stays.
    while (count > 0 && !s.operations.empty()) {
        SceneData::Pending& head = s.operations.front();
        // Only the front is examined, so a held load stops the unloads behind it too. Nothing has
        // been populated at 0.9; the whole load happens in RunLoad once activation is allowed.
        if (!head.unload && !head.operation->_allowActivation) {
            head.operation->_progress = 0.9f;
            break;
        }
        // Taken out of the queue before it runs, because handlers may queue more operations
        // meanwhile. The local copy also keeps the operation and the scene alive until the run
        // ends.
        SceneData::Pending pending = std::move(head);
        s.operations.erase(s.operations.begin());
        --count;
        if (pending.unload) {
            RunUnload(*pending.operation, pending.unload);
        } else {
            RunLoad(*pending.operation, pending.buildIndex, pending.mode);
        }
    }
}

void SceneManager::RunLoad(AsyncOperation& operation, int buildIndex, LoadSceneMode mode) {
    RuntimeData& d = Runtime::Data();
    SceneData& s = d.scenes;
    // Copied, since code run by Populate could replace the build list while the name is still
    // needed.
    const SceneBuildEntry entry = s.buildList[static_cast<std::size_t>(buildIndex)];
    std::shared_ptr<Scene> scene = Scene::Make(entry.name, buildIndex, entry.path);
    std::shared_ptr<Scene> previousActive = s.active;
    {
        // Objects are made first without lifecycle; the old scenes' destroy steps then run before
        // the new objects' creation steps, which run when this scope closes.
        ConstructionScope scope;
        bool ok = true;
        // Without a source the load still succeeds and gives an empty scene.
        if (s.source) {
            // This extra reference keeps the source alive if Populate leads to SetSceneSource
            // being called.
            std::shared_ptr<ISceneSource> source = s.source;
            // Saved and put back so that a load started from within Populate returns to the outer
            // scene.
            std::shared_ptr<Scene> outerPopulating = s.populating;
            s.populating = scene;
            try {
                ok = source->Populate(*scene);
            } catch (const std::exception& e) {
                Log::Error(e.what());
                ok = false;
            }
            s.populating = outerPopulating;
        }
        // Decided before any old scene is touched, so a failed Single load leaves the loaded list
        // and the active scene unchanged.
        if (!ok) {
            Log::Error(fmt::format("Scene '{0}' could not be loaded.", entry.name));
            Runtime::DestroyAllIn(*scene);
            operation._failed = true;
            Complete(operation, nullptr);
            return;
        }
        if (mode == LoadSceneMode::Single) {
            // The loop runs over a copy because its body erases from s.loaded.
            std::vector<std::shared_ptr<Scene>> old = s.loaded;
            for (const auto& oldScene : old) {
                Runtime::DestroyAllIn(*oldScene);
                oldScene->_loaded = false;
                s.loaded.erase(std::find(s.loaded.begin(), s.loaded.end(), oldScene));
                // Handlers of OnSceneUnloaded can therefore see no active scene. Replacing A and
                // B, the handlers for A find B still listed, and those for B find the list empty;
                // the new scene joins afterwards.
                if (s.active == oldScene) s.active = nullptr;
                OnSceneUnloaded(oldScene);
            }
        }
        scene->_loaded = true;
        s.loaded.push_back(scene);
        // An additive load leaves the active scene alone unless there is none.
        if (mode == LoadSceneMode::Single || !s.active) s.active = scene;
    }
    // Raised after the scope has closed, so handlers meet objects whose creation steps have run.
    // Scenes compare by identity: reloading the same build index still counts as a change.
    if (s.active != previousActive) OnActiveSceneChanged(previousActive, s.active);
    OnSceneLoaded(scene, mode);
    Complete(operation, scene);
}

void SceneManager::RunUnload(AsyncOperation& operation, const std::shared_ptr<Scene>& scene) {
    SceneData& s = Runtime::Data().scenes;
    auto it = std::find(s.loaded.begin(), s.loaded.end(), scene);
    // Checked again because earlier operations may have changed the list since the request. A
    // scene that is already gone fails without a log line.
    if (it == s.loaded.end() || s.loaded.size() <= 1) {
        if (it != s.loaded.end())
            Log::Error(fmt::format("Scene '{0}' is the last loaded scene and cannot be unloaded.", scene->Name()));
        operation._failed = true;
        Complete(operation, nullptr);
        return;
    }
    Runtime::DestroyAllIn(*scene);
    scene->_loaded = false;
    // Searched anew because destroying the objects can run code that changes the list and
    // invalidates the first iterator.
    s.loaded.erase(std::find(s.loaded.begin(), s.loaded.end(), scene));
    if (s.active == scene) {
        // The size check above leaves at least one scene here. With A, B, C loaded and B active, A
        // takes over.
        s.active = s.loaded.front();
        OnActiveSceneChanged(scene, s.active);
    }
    OnSceneUnloaded(scene);
    Complete(operation, scene);
}

void SceneManager::Complete(AsyncOperation& operation, std::shared_ptr<Scene> scene) {
    // Set first, because completing runs the waiting callbacks at once and they may read
    // Progress().
    operation._progress = 1.0f;
    operation.Complete(std::move(scene));
}

} // namespace Engine
