#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Camp/CampBuildings/Storage/CampStorageView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Makes the camp storage (entries and stacks without limit) under CampContextAPI.Storage and
// its screen under CampContextAPI.StorageView, with the max-value observer and the save
// controller as systems.
class CampStorageInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    const InventoryPtr& CampStorageInventory() const noexcept { return _campStorageInventory; }
    void SetView(const std::shared_ptr<CampStorageView>& view) { _view = view; }

    static void Register(Engine::TypeBuilder<CampStorageInstaller> type) { type.Field("view", &CampStorageInstaller::_view); }

private:
    std::weak_ptr<CampStorageView> _view;
    InventoryPtr _campStorageInventory;
};

} // namespace Game::Meta
