#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Gameplay/Player/Squad/GunType.h"
#include "Game/Gameplay/Player/Weapon/GunDetailType.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailStatInfoType.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeConfig.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailUpgradeTable.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"

namespace Game::Meta {

class DetailData;

// A gun detail of one gun type: its texts and icons, the template of its scene entity, its
// blueprint item, slot, rarity, upgrade materials per level and the stats it changes.
class DetailConfig : public virtual Engine::Object {
public:
    std::string Id;
    std::string Name_LocalizationKey;
    std::shared_ptr<Engine::Sprite> Icon;
    std::shared_ptr<Engine::Sprite> ShopIcon;
    std::shared_ptr<Engine::ObjectTemplate> DetailPrefab;
    std::shared_ptr<InventoryItemConfig> DetailBlueprint;
    DetailStatInfoType DetailStatType = DetailStatInfoType::Damage;
    Gameplay::GunDetailType DetailType = Gameplay::GunDetailType::Barrel;
    Gameplay::GunType GunType = Gameplay::GunType::ShootGun;
    ItemRarity Rare = ItemRarity::Common;
    Meta::DetailUpgradeTable DetailUpgradeTable;
    // One per stat the detail changes, in display order.
    std::vector<std::shared_ptr<DetailUpgradeConfig>> DetailUpgradeConfigs;

    // The number of upgrade steps of the table.
    int MaxLevel() const noexcept { return static_cast<int>(DetailUpgradeTable.UpgradeConditions.size()); }

    // A hero's new copy: Common at level 1, others at 0, every stat at its level-1 value.
    std::shared_ptr<DetailData> CreateDetail() const;
    bool TryGetUpgradeLevelConditions(int level, const DetailUpgradeLevelCondition*& condition) const {
        return DetailUpgradeTable.TryGetUpgradeLevelCondition(level, condition);
    }

    static void Register(Engine::TypeBuilder<DetailConfig> type) {
        type.Field("Id", &DetailConfig::Id)
            .Field("Name_LocalizationKey", &DetailConfig::Name_LocalizationKey)
            .Field("Icon", &DetailConfig::Icon)
            .Field("ShopIcon", &DetailConfig::ShopIcon)
            .Field("DetailPrefab", &DetailConfig::DetailPrefab)
            .Field("DetailBlueprint", &DetailConfig::DetailBlueprint)
            .Field("DetailStatType", &DetailConfig::DetailStatType)
            .Field("DetailType", &DetailConfig::DetailType)
            .Field("GunType", &DetailConfig::GunType)
            .Field("Rare", &DetailConfig::Rare)
            .Field("DetailUpgradeTable", &DetailConfig::DetailUpgradeTable)
            .Field("DetailUpgradeConfigs", &DetailConfig::DetailUpgradeConfigs);
    }
};

} // namespace Game::Meta
