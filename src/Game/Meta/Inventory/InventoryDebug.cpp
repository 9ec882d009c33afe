#include "Game/Meta/Inventory/InventoryDebug.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Meta/Inventory/Inventory.h"

namespace Game::Meta {

void InventoryDebug::Init(Corvel::Contexts::IContext& context) { _inventory = Corvel::Contexts::GameContextAPI::GetInventory(context); }

void InventoryDebug::AddItems(const InventoryItemConfig& config, int count) {
    if (_inventory) _inventory->AddItems(config.InstantiateItem(), count);
}

void InventoryDebug::RemoveItem(const InventoryItemConfig& config) {
    if (_inventory) _inventory->RemovePrototypeItem(config.InstantiateItem());
}

void InventoryDebug::ConsumeItem(const InventoryItemConfig& config) {
    // A fresh clone is no entry: the consumer takes the unit from the last entry of its Id.
    if (!_inventory) return;
    InventoryItemPtr entry;
    if (_inventory->TryGetLastItem(config.InstantiateItem(), entry)) _inventory->Consumer().Consume(entry);
}

static const Engine::TypeRegistration<InventoryDebug> s_type{"Game::Meta::InventoryDebug"};

} // namespace Game::Meta
