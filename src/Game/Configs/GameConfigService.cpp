#include "Game/Configs/GameConfigService.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Configs/CampBuildingConfig.h"
#include "Game/Configs/ItemViewRarityConfig.h"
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
        .Field("ItemViewRarityConfig", &GameConfigService::ItemViewRarityConfig)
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

void ItemViewRarityConfig::Register(Engine::TypeBuilder<ItemViewRarityConfig> type)
{
    type.Field("Colors", &ItemViewRarityConfig::Colors)
        .Field("RedNotEnoughColor", &ItemViewRarityConfig::RedNotEnoughColor)
        .Field("GreenEnoughColor", &ItemViewRarityConfig::GreenEnoughColor);
}

static const Engine::TypeRegistration<Utils::SerializedDictionary<Meta::ItemRarity, Engine::Color>> s_rarityColors{
    "Game::Utils::SerializedDictionary<Game::Meta::ItemRarity, Engine::Color>"};
static const Engine::TypeRegistration<ItemViewRarityConfig> s_rarityConfig{"Game::Gameplay::ItemViewRarityConfig"};

} // namespace Game::Gameplay
