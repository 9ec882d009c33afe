#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Items/Loot.h"

namespace Corvel::Entities {
class SceneEntity;
} // namespace Corvel::Entities

namespace Game::Meta {
class CampBuilding;
class WorldMapPointConfig;
} // namespace Game::Meta

namespace Game::GameDebug {

// Camp cheats for a tester's inspector or button; nothing in the game calls them. Each reaches
// its service when called and does nothing, with an error line, without it. Data: "addResources".
class DebugTool : public Engine::Component {
public:
    // Each loot's item, that many times, into the camp storage.
    void AddResources();
    // Kept for the buttons that name it; the console's infinity_resources fills the storage.
    void AddInfinityResources() {}
    // A copy of the detail template in the scene, installed on the gun.
    void SetupDetail(Corvel::Entities::SceneEntity& gun, const Corvel::Entities::SceneEntity& detailTemplate);
    // The level of an installed detail (detail -> weapon -> hero), without materials or a save.
    void SetupDetailLevel(const Corvel::Entities::SceneEntity& detail, int level);
    void UpgradeBuilding(Meta::CampBuilding& building);
    void SetBuildingLevel(Meta::CampBuilding& building, int level);
    void ResetAllBuildings();
    void ShowWorldMapPoint(const std::shared_ptr<Meta::WorldMapPointConfig>& config);

    void SetAddResources(std::vector<Meta::Loot> resources) { _addResources = std::move(resources); }

    static void Register(Engine::TypeBuilder<DebugTool> type);

private:
    std::vector<Meta::Loot> _addResources;
};

} // namespace Game::GameDebug
