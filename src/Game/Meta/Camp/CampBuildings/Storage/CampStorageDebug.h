#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/InventoryItemsList.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

// Test items for the storage: listed in a camp scene, it fills the storage at init when
// switched on; its item operations are debug buttons.
class CampStorageDebug : public virtual Corvel::Contexts::IInitSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;
    void Init(const InventoryPtr& inventory) { _inventory = inventory; }

    void AddItem(const InventoryItemConfig& config);
    void AddItems(const InventoryItemConfig& config, int count);
    void RemoveItem(const InventoryItemConfig& config);
    // Only items with the Consumable flag.
    void ConsumeItem(const InventoryItemConfig& config);

    void SetItemsList(std::shared_ptr<InventoryItemsList> list) { _itemsList = std::move(list); }
    void SetUseDebug(bool use) noexcept { _useDebug = use; }

    static void Register(Engine::TypeBuilder<CampStorageDebug> type) {
        type.Field("itemsList", &CampStorageDebug::_itemsList).Field("useDebug", &CampStorageDebug::_useDebug);
    }

private:
    InventoryPtr _inventory;
    std::shared_ptr<InventoryItemsList> _itemsList;
    bool _useDebug = false;
};

} // namespace Game::Meta
