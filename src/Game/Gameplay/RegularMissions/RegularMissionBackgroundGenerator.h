#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Game/Utils/SceneField.h"

namespace Game::Gameplay {

struct SceneFieldArray {
    std::vector<::SceneField> Scenes;

    static void Register(Engine::TypeBuilder<SceneFieldArray> type);
};

// The background scenes of each depth layer of a location.
class RegularMissionBackgroundConfig : public virtual Engine::Object {
public:
    std::vector<SceneFieldArray> BackgroundsByLayers;

    static void Register(Engine::TypeBuilder<RegularMissionBackgroundConfig> type);
};

struct BackgroundModuleSpawnRules {
    float SpawnPositionZ = 0.0f;
    float ModuleDepth = 0.0f;

    static void Register(Engine::TypeBuilder<BackgroundModuleSpawnRules> type);
};

// How far one layer has been filled.
struct BackgroundModuleInfo {
    Engine::Vector3 NextModuleSpawnPoint;
    float TotalLength = 0.0f;
    float CurrentLength = 0.0f;
    std::vector<std::string> UsedModules;
};

// Fills the depth layers behind a generated mission with scenery scenes, each layer from 1.2 module
// depths left of the origin until it covers the location and 1.2 depths on either side. Layers load
// one scene at a time each, the next when the previous one has started.
class RegularMissionBackgroundGenerator : public Engine::Component {
public:
    static std::shared_ptr<RegularMissionBackgroundGenerator> Instance();

    // A layer without scenes stays empty (with a warning).
    void StartGeneration(float locationLength);
    // A background scene of the layer has started: it is moved into place and the layer goes on;
    // a scene that adds no length stops its layer with an error.
    void SetModulePosition(int layer, const std::shared_ptr<Engine::Transform>& module,
                           const std::shared_ptr<Engine::Transform>& nextModuleSpawnPoint);

    const std::vector<BackgroundModuleInfo>& Layers() const noexcept { return _backgroundLayers; }

    static void Register(Engine::TypeBuilder<RegularMissionBackgroundGenerator> type);

protected:
    void Awake() override;

private:
    void GenerateNextModule(int layer);
    std::string GetSceneName(int layer);
    bool HasScenes(std::size_t layer) const;

    std::shared_ptr<RegularMissionBackgroundConfig> _config;
    std::vector<BackgroundModuleSpawnRules> _layersRules;
    std::vector<BackgroundModuleInfo> _backgroundLayers;

    static inline std::weak_ptr<RegularMissionBackgroundGenerator> s_instance;
};

// The root of a background scene: reports itself to the generator when it starts.
class RegularMissionBackgroundModule : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<RegularMissionBackgroundModule> type);

protected:
    void Start() override;

private:
    int _layer = 0;
    std::weak_ptr<Engine::Transform> _nextModuleSpawnPoint;
};

} // namespace Game::Gameplay
