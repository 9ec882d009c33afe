#include "Game/Configs/GameConfigService.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Configs/CampBuildingConfig.h"
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptConfigsService.h"
#include "Game/Meta/Inventory/Items/KitRarityProvider.h"

namespace Game::Gameplay {

void GameConfigService::Register(Engine::TypeBuilder<GameConfigService> type)
{
    type.Field("HeroPrefabConfigs", &GameConfigService::HeroPrefabConfigs)
        .Field("CampBuildingConfigService", &GameConfigService::CampBuildingConfigService)
        .Field("ProjectileVfxConfig", &GameConfigService::ProjectileVfxConfig)
        .Field("ItemConfigService", &GameConfigService::ItemConfigService)
        .Field("KitRarityProvider", &GameConfigService::KitRarityProvider)
        .Field("CraftingReceiptConfigsService", &GameConfigService::CraftingReceiptConfigsService);
}

void CampBuildingConfigService::Register(Engine::TypeBuilder<CampBuildingConfigService> type)
{
    type.Field("BuildIcon", &CampBuildingConfigService::BuildIcon)
        .Field("BuildProcessIcon", &CampBuildingConfigService::BuildProcessIcon)
        .Field("UpgradeIcon", &CampBuildingConfigService::UpgradeIcon)
        .Field("UpgradeProcessIcon", &CampBuildingConfigService::UpgradeProcessIcon)
        .Field("IconDefaultColor", &CampBuildingConfigService::IconDefaultColor)
        .Field("IconUpgradeColor", &CampBuildingConfigService::IconUpgradeColor);
}

static const Engine::TypeRegistration<GameConfigService> s_configService{"Game::Gameplay::GameConfigService"};
static const Engine::TypeRegistration<CampBuildingConfigService> s_campBuildings{"Game::Gameplay::CampBuildingConfigService"};
static const Engine::TypeRegistration<CampBuildingConfig> s_campBuilding{"Game::Gameplay::CampBuildingConfig"};

} // namespace Game::Gameplay
