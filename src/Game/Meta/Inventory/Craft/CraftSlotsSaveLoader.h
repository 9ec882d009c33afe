#pragma once

#include "Game/Meta/Inventory/Craft/CraftSlotsSaveData.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Meta {

// The workshop's crafts (the building of camp key 43). Without a record the slots stay as
// they are.
class CraftSlotsSaveLoader : public Modules::SaveSystem::SaveLoader<CraftSlotsSaveData, CraftingBuilding> {
protected:
    void SetupData(CraftingBuilding& building, const CraftSlotsSaveData& data) override;
    CraftSlotsSaveData ConvertToData(CraftingBuilding& building) override;
    std::shared_ptr<CraftingBuilding> GetService() override;
};

} // namespace Game::Meta
