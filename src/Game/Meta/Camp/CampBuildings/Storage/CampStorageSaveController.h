#pragma once

#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Context/Systems/IDisableSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"

namespace Game::Meta {

// Saves the game on every entry-count change of the storage, except while it loads.
class CampStorageSaveController : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisableSystem {
public:
    ~CampStorageSaveController() override;

    void Init(Corvel::Contexts::IContext& context) override;
    void Disable(Corvel::Contexts::IContext& context) override;

private:
    void OnCountChanged(int count);
    void Unsubscribe();

    InventoryPtr _campStorage;
};

} // namespace Game::Meta
