#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeConfig.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"

namespace Game::Meta {

// A gun detail's configuration: its id, the template of its scene entity and its upgradeable
// values, its shop icon, blueprint item and rarity (the armory adds the rest).
class DetailConfig : public virtual Engine::Object {
public:
    std::string Id;
    std::shared_ptr<Engine::ObjectTemplate> DetailPrefab;
    std::vector<DetailUpgradeConfig> DetailUpgradeConfigs;
    std::shared_ptr<Engine::Sprite> ShopIcon;
    std::shared_ptr<InventoryItemConfig> DetailBlueprint;
    ItemRarity Rare = ItemRarity::Common;

    static void Register(Engine::TypeBuilder<DetailConfig> type) {
        type.Field("Id", &DetailConfig::Id)
            .Field("DetailPrefab", &DetailConfig::DetailPrefab)
            .Field("DetailUpgradeConfigs", &DetailConfig::DetailUpgradeConfigs)
            .Field("ShopIcon", &DetailConfig::ShopIcon)
            .Field("DetailBlueprint", &DetailConfig::DetailBlueprint)
            .Field("Rare", &DetailConfig::Rare);
    }
};

} // namespace Game::Meta
