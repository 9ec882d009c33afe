/*
 * Publishes the inventory, its presenter and the two inventory views to the context it is given.
 * Install passes on whatever the members hold at that moment, so replacements made through the
 * setters must come before it.
 */
#include "Game/Meta/Inventory/Installers/InventoryInstaller.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/UI/InventoryView.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;

void InventoryInstaller::Install(Corvel::Contexts::IContext& context) {
    GameContextAPI::AddInventory(context, _inventory);
    GameContextAPI::AddPlayerInventoryViewPresenter(context, _playerInventoryViewPresenter);
    // The installer holds the views weakly, so lock() makes a shared pointer for the call; it is
    // null if the view was not set or is already gone.
    GameContextAPI::AddPlayerInventoryView(context, _playerInventoryView.lock());
    GameContextAPI::AddLootObjectInventoryView(context, _lootObjectInventoryView.lock());
}

void InventoryInstaller::Register(Engine::TypeBuilder<InventoryInstaller> type) {
    type.Field("inventory", &InventoryInstaller::_inventory)
        .Field("playerInventoryViewPresenter", &InventoryInstaller::_playerInventoryViewPresenter)
        .Field("playerInventoryView", &InventoryInstaller::_playerInventoryView)
        .Field("lootObjectInventoryView", &InventoryInstaller::_lootObjectInventoryView);
}

static const Engine::TypeRegistration<InventoryInstaller> s_type{"Game::Meta::InventoryInstaller"};

} // namespace Game::Meta
