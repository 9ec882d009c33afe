#pragma once

#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageInventoryData.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The camp storage (CampContextAPI.Storage); IsLoadingData is set while it loads.
class CampStorageInventorySaveLoader : public Modules::SaveSystem::SaveLoader<CampStorageInventoryData, Inventory> {
protected:
    void SetupData(Inventory& service, const CampStorageInventoryData& data) override;
    CampStorageInventoryData ConvertToData(Inventory& service) override;
    std::shared_ptr<Inventory> GetService() override;
};

} // namespace Game::Meta
