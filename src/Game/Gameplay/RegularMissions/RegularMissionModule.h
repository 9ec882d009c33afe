#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/RegularMissions/RegularMissionModuleConfig.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"

namespace Game::Gameplay {

// The root of a module scene. When it starts it reports to the generator, which moves Module to
// the previous module's exit; then it registers its light probes for the placed box and
// fills its loot containers and instantiates one of its gameplay presets.
class RegularMissionModule : public Engine::Component {
public:
    const std::shared_ptr<RegularMissionModuleConfig>& Config() const noexcept { return _config; }
    std::shared_ptr<Engine::Transform> Module() const { return _module.lock(); }
    std::shared_ptr<Engine::Transform> NextModuleSpawnPosition() const { return _nextModuleSpawnPosition.lock(); }

    // Wiring done in code instead of the scene data.
    void SetConfig(std::shared_ptr<RegularMissionModuleConfig> config) { _config = std::move(config); }
    void SetModule(const std::shared_ptr<Engine::Transform>& module) { _module = module; }
    void SetNextModuleSpawnPosition(const std::shared_ptr<Engine::Transform>& point) { _nextModuleSpawnPosition = point; }
    void SetLightVolume(const std::shared_ptr<Engine::Transform>& start, const std::shared_ptr<Engine::Transform>& end) {
        _lightVolume_StartPoint = start;
        _lightVolume_EndPoint = end;
    }
    void SetGameplayPresets(std::vector<std::shared_ptr<Engine::ObjectTemplate>> presets) { _gameplayPresets = std::move(presets); }
    void SetInventories(std::optional<std::vector<std::weak_ptr<Meta::SceneInventory>>> inventories, int countToSpawn) {
        _inventories = std::move(inventories);
        _inventoriesCountToSpawn = countToSpawn;
    }

    static void Register(Engine::TypeBuilder<RegularMissionModule> type);

protected:
    void Start() override;

private:
    void SetLoot();
    void SetGameplayPreset();

    std::shared_ptr<RegularMissionModuleConfig> _config;
    std::weak_ptr<Engine::Transform> _module;
    std::weak_ptr<Engine::Transform> _nextModuleSpawnPosition;
    // The lowest point as authored; only for the editor.
    std::weak_ptr<Engine::Transform> _bottomPoint;
    std::weak_ptr<Engine::Transform> _lightVolume_StartPoint;
    std::weak_ptr<Engine::Transform> _lightVolume_EndPoint;
    int _inventoriesCountToSpawn = 0;
    // Each container is switched on and off through its parent object.
    std::optional<std::vector<std::weak_ptr<Meta::SceneInventory>>> _inventories;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> _gameplayPresets;
};

} // namespace Game::Gameplay
