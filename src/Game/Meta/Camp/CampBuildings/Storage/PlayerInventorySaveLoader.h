#pragma once

#include <vector>

#include "Game/Meta/Camp/CampBuildings/Storage/PlayerInventoryData.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The player inventory (the gameplay scene's GameContextAPI.Inventory). Loading sets the entry
// limit first, then adds the records by the adding rules.
class PlayerInventorySaveLoader : public Modules::SaveSystem::SaveLoader<PlayerInventoryData, Inventory> {
public:
    // One record per entry in list order: Id, rarity and units.
    static std::vector<InventoryItemData> ToItemRecords(const Inventory& inventory);

protected:
    void SetupData(Inventory& service, const PlayerInventoryData& data) override;
    PlayerInventoryData ConvertToData(Inventory& service) override;
    std::shared_ptr<Inventory> GetService() override;
};

} // namespace Game::Meta
