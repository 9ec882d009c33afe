#pragma once

#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

// Every stackable entry added to the storage holds any number of units.
class CampStorageMaxValueObserver : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;
    void Dispose(Corvel::Contexts::IContext& context) override;

private:
    void OnItemAdded(InventoryItemPtr item);

    InventoryPtr _storage;
};

} // namespace Game::Meta
