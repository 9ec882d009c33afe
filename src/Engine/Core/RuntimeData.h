#pragma once

// Engine-internal: the runtime's state. Game code uses Runtime, Time, SceneManager and Layers.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/FrameHooks.h"
#include "Engine/Core/IClock.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {

class Component;
class EngineObject;
class Scene;

// The most scaled time one frame's fixed steps catch up (500 steps of the default 0.02, or one
// step when the step is longer): after a longer frame (a stall, a huge time scale or delta) the
// fixed time falls behind the game time instead of the frame running without end.
constexpr double MAXIMUM_CATCH_UP = 10.0;

struct TimeData {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double accumulator = 0.0;
    double clockOrigin = 0.0;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

struct SceneData {
    std::vector<SceneBuildEntry> buildList;
    std::shared_ptr<ISceneSource> source;
    std::vector<std::shared_ptr<Scene>> loaded; // load order, without the kept-objects scene
    std::shared_ptr<Scene> active;
    std::shared_ptr<Scene> dontDestroyOnLoad;
    std::shared_ptr<Scene> populating; // the scene new objects go to while a source fills it
    struct Pending {
        std::shared_ptr<AsyncOperation> operation;
        int buildIndex = -1; // load
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<Scene> unload; // unload
    };
    std::vector<Pending> operations;
};

struct RuntimeData {
    TimeData time;
    SceneData scenes;
    FrameHooks hooks;
    std::shared_ptr<IClock> clock;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;

    // Components that tick, sorted by (execution order, creation sequence). A removal only marks
    // the entry and an addition goes to tickAdds: the list is swept and merged before a walk, so
    // enabling and disabling cost no shifting of the list.
    // Each entry keeps which ticks its class overrides (bit i: RuntimeData::tickers[i]).
    struct TickEntry {
        Component* component = nullptr;
        std::uint8_t hooks = 0;
    };
    std::vector<TickEntry> ticking;
    std::vector<TickEntry> tickAdds;
    std::vector<TickEntry> tickMerge;
    bool tickListDirty = false;
    // Per tick (fixed update, update, late update), the ticking components whose class overrides
    // its hook, in tick order, rebuilt by each sweep: a tick never calls an empty base hook.
    std::array<std::vector<Component*>, 3> tickers;
    // The reused copy each tick walks.
    std::vector<Component*> snapshot;
    std::vector<std::shared_ptr<Component>> pendingStarts;
    std::vector<std::shared_ptr<EngineObject>> destroyQueue;
    // Destroyed objects are kept here until no hook is running, so a walk never meets freed memory.
    std::vector<std::shared_ptr<EngineObject>> graveyard;
    // Reused stack for walks over components and objects (nested walks push above).
    std::vector<EngineObject*> scratch;
    // Components added inside construction scopes, waiting for their creation steps.
    std::vector<std::shared_ptr<Component>> batch;
    std::size_t batchStart = 0;
    int constructionDepth = 0;

    std::uint64_t nextSequence = 1;
    std::uint64_t nextStamp = 1;
    int hookDepth = 0;
    bool inStep = false;
};

} // namespace Engine
