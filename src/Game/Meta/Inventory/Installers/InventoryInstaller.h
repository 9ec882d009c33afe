/*
 * Owns the inventory and presenter that it offers to a context, and refers to two views that it
 * does not own. Both owned objects exist from construction, so Install has something to offer even
 * if no setter was called.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Game::Meta {

// The gameplay scene's inventory services: the player inventory (key 2), its screen's presenter
// (key 63), the player inventory view (3) and the loot panel's view (4).
class InventoryInstaller : public Corvel::Contexts::SceneContextInstallerBase {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    const InventoryPtr& PlayerInventory() const noexcept { return _inventory; }
    void SetInventory(InventoryPtr inventory) { _inventory = std::move(inventory); }
    void SetPlayerInventoryViewPresenter(std::shared_ptr<PlayerInventoryViewPresenter> presenter) {
        _playerInventoryViewPresenter = std::move(presenter);
    }

    static void Register(Engine::TypeBuilder<InventoryInstaller> type);

private:
    // Made with make_shared because the inventory hands itself to its entries through
    // weak_from_this, which needs a shared owner.
    InventoryPtr _inventory = std::make_shared<Inventory>();
    std::shared_ptr<PlayerInventoryViewPresenter> _playerInventoryViewPresenter = std::make_shared<PlayerInventoryViewPresenter>();
    // Weak, so the installer does not prolong the life of either view.
    std::weak_ptr<InventoryView> _playerInventoryView;
    std::weak_ptr<InventoryView> _lootObjectInventoryView;
};

} // namespace Game::Meta
