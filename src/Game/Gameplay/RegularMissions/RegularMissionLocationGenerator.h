#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Nav/NavMeshSurface.h"
#include "Game/Gameplay/RegularMissions/Loot/RegularMissionLootConfig.h"
#include "Game/Gameplay/RegularMissions/Loot/RegularMissionLootManager.h"
#include "Game/Gameplay/RegularMissions/RegularMissionLocationSetter.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"

namespace Game::Gameplay {

class RegularMissionBackgroundGenerator;
class RegularMissionModule;

// The regular-mission scene's generator; the last created is the Instance. StartGeneration plans a
// chain of modules, prepares its loot and background and loads the modules one at a time as
// additive scenes, each placed at the exit of the one before. Loading pauses after a module that
// waits for its next-module door and ends after the last; GenerationInProgress is set meanwhile.
class RegularMissionLocationGenerator : public Engine::Component {
public:
    // The spawn point stands this much above the chain's lowest point, the first module 0.1 less.
    static constexpr float SPAWN_POINT_HEIGHT = 0.2f;
    static constexpr float FIRST_MODULE_HEIGHT = 0.1f;
    static constexpr int PREMIUM_CURRENCY_COUNT = 5;

    // None once the generator is destroyed.
    static std::shared_ptr<RegularMissionLocationGenerator> Instance() {
        return Engine::AliveOrNull(s_instance);
    }

    // Raised whenever loading stops (a waiting module or the end of the chain).
    Engine::Signal<> PauseGeneration;

    // Returns at once. The location's modules are checked first: when planning could miss a
    // module, GenerationError names it and nothing is planned or loaded.
    virtual void StartGeneration();
    // Loads the next planned module, or stops when the chain has been loaded.
    void GenerateNextModule();
    // A module has started: it is moved into place and loading goes on unless it waits.
    void NewModuleSpawned(RegularMissionModule& module, const std::shared_ptr<RegularMissionModuleConfig>& config);
    // Unloads the modules that lie behind the current one.
    void ClearAllModules();
    void StopGeneration();

    bool GenerationInProgress() const noexcept { return _generationInProgress; }
    // Why the last StartGeneration planned nothing; empty when it planned.
    const std::string& GenerationError() const noexcept { return _generationError; }
    const std::shared_ptr<RegularMissionLocationSetter>& GeneratedLocation() const noexcept { return _generatedLocation; }
    const std::shared_ptr<RegularMissionLootManager>& LootManager() const noexcept { return _lootManager; }
    Engine::Vector3 NextModulePosition() const noexcept { return _nextModulePosition; }
    int CurrentModule() const noexcept { return _currentModule; }
    const std::vector<std::string>& LoadedScenes() const noexcept { return _loadedScenes; }

    // Wiring done in code instead of the scene data.
    void SetLocationConfig(std::shared_ptr<RegularMissionLocationConfig> config) { _locationConfig = std::move(config); }
    void SetLootConfig(std::shared_ptr<RegularMissionLootConfig> config) { _lootConfig = std::move(config); }
    void SetPremiumCurrencyItem(std::shared_ptr<Meta::InventoryItemConfig> item) { _premiumCurrencyItem = std::move(item); }
    void SetBackgroundGenerator(const std::shared_ptr<RegularMissionBackgroundGenerator>& generator) { _backgroundGenerator = generator; }
    void SetNavMesh(const std::shared_ptr<Engine::Nav::NavMeshSurface>& navMesh) { _navMesh = navMesh; }
    void SetPlayerSpawnPosition(const std::shared_ptr<Engine::Transform>& point) { _playerSpawnPosition = point; }
    void SetLootManager(std::shared_ptr<RegularMissionLootManager> manager) { _lootManager = std::move(manager); }

    static void Register(Engine::TypeBuilder<RegularMissionLocationGenerator> type);

protected:
    void Awake() override { s_instance = std::static_pointer_cast<RegularMissionLocationGenerator>(shared_from_this()); }

    void SetGenerationInProgress(bool inProgress) noexcept { _generationInProgress = inProgress; }
    void SetGeneratedLocation(std::shared_ptr<RegularMissionLocationSetter> location) { _generatedLocation = std::move(location); }

private:
    void OnModuleLoadFailed(const std::string& sceneName);

    std::shared_ptr<RegularMissionLocationConfig> _locationConfig;
    std::shared_ptr<RegularMissionLootConfig> _lootConfig;
    std::shared_ptr<Meta::InventoryItemConfig> _premiumCurrencyItem;
    std::weak_ptr<RegularMissionBackgroundGenerator> _backgroundGenerator;
    std::weak_ptr<Engine::Nav::NavMeshSurface> _navMesh;
    std::weak_ptr<Engine::Transform> _playerSpawnPosition;

    std::shared_ptr<RegularMissionLocationSetter> _generatedLocation;
    std::shared_ptr<RegularMissionLootManager> _lootManager;
    int _currentModule = -1;
    Engine::Vector3 _nextModulePosition;
    std::vector<std::string> _loadedScenes;
    bool _generationInProgress = false;
    std::string _generationError;

    static inline std::weak_ptr<RegularMissionLocationGenerator> s_instance;
};

} // namespace Game::Gameplay
