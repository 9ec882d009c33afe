#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

void PlayerInventoryViewPresenter::OpenLootObject(InventoryPtr inventory, std::string nameLocalizationKey) {
    _lootInventory = std::move(inventory);
    _lootNameKey = std::move(nameLocalizationKey);
}

void PlayerInventoryViewPresenter::CloseLootObject() {
    _lootInventory = nullptr;
    _lootNameKey.clear();
    OnCloseInventory.Invoke();
}

static const Engine::TypeRegistration<PlayerInventoryViewPresenter> s_type{"Game::Meta::PlayerInventoryViewPresenter"};

} // namespace Game::Meta
