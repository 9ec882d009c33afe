/*
 * Finds an item's config by scanning the registered list in order, so the cost grows with its
 * length.
 */
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Meta {

InventoryItemConfigPtr ItemConfigService::GetItem(std::string_view itemId) const {
    // Null entries and configs without an item are skipped, so gaps in the list are harmless here.
    for (const InventoryItemConfigPtr& config : ItemConfigs)
        if (config && config->Item() && config->Item()->Id() == itemId) return config;
    return nullptr;
}

void ItemConfigService::Register(Engine::TypeBuilder<ItemConfigService> type) { type.Field("ItemConfigs", &ItemConfigService::ItemConfigs); }

static const Engine::TypeRegistration<ItemConfigService> s_type{"Game::Meta::ItemConfigService"};

} // namespace Game::Meta
