#pragma once

#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

// Saves the game on every entry-count change of the storage, except while it loads.
class CampStorageSaveController : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    void Init(Corvel::Contexts::IContext& context) override;
    void Dispose(Corvel::Contexts::IContext& context) override;

private:
    void OnCountChanged(int count);

    InventoryPtr _storage;
};

} // namespace Game::Meta
