#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgrade.h"
#include "Game/Meta/Camp/CampBuildings/Common/CheckBuildingUpgradeData.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

class CampBuilding;

// The camp buildings' upgrades: the check against the player level and the materials held in
// the storage and the player inventory, the start (storage first), the confirmation and the
// direct levels of the console.
class BuildingUpgradeController : public Engine::Component, public virtual Corvel::Contexts::IInitSystem {
public:
    using Entry = std::pair<std::shared_ptr<CampBuilding>, std::shared_ptr<BuildingUpgrade>>;

    // Reads the storage (camp key 21) and the building service (53); makes each building's
    // upgrade in the service's order and constructs the building.
    void Init(Corvel::Contexts::IContext& context) override;

    // In the order of the camp's building list.
    const std::vector<Entry>& GetUpgrades() const noexcept { return _upgrades; }
    std::shared_ptr<BuildingUpgrade> GetUpgrade(const CampBuilding& building) const;
    bool TryGetUpgrade(std::string_view id, Entry& entry) const;

    bool CanUpgrade(CampBuilding& building);
    bool CheckMaterial(const BuildingMaterialCondition& condition, CheckBuildingUpgradeData& checkData) const;
    bool StartUpgrade(CampBuilding& building);
    // Confirms a completed build: level + 1 and its rewards. False at the maximum level.
    bool Upgrade(CampBuilding& building);
    // Clamped to 0..MaxLevel; stops a running build.
    void SetLevel(CampBuilding& building, int level);
    void SetAllLevel(int level);

    const InventoryPtr& Storage() const noexcept { return _storage; }

private:
    std::vector<Entry> _upgrades;
    InventoryPtr _storage;
};

} // namespace Game::Meta
