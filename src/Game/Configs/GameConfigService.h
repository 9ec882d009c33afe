#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Configs/CampBuildingConfigService.h"
#include "Game/Configs/GameLocalizeConfig.h"
#include "Game/Configs/GunDetailsConfigService.h"
#include "Game/Configs/HeroClassConfig.h"
#include "Game/Configs/HeroPrefabConfigs.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Gameplay/Player/Weapon/ProjectileVfxConfig.h"

namespace Game::Meta {
class CraftingReceiptConfigsService;
class GlobalQuestConfigService;
class ItemConfigService;
class KitRarityProvider;
} // namespace Game::Meta

namespace Game::Gameplay {

// The holder through which the gameplay scene's subsystems reach the shared configuration assets
// (gameplay context key 20); the scene sets its fields, and the gun-detail installer sets
// GunDetailsConfigService.
class GameConfigService : public virtual Engine::Object {
public:
    std::shared_ptr<Meta::GlobalQuestConfigService> GlobalQuestConfigService;
    // The hit effect of each surface kind, read by ray shots.
    std::shared_ptr<Gameplay::ProjectileVfxConfig> ProjectileVfxConfig;
    std::shared_ptr<Meta::ItemConfigService> ItemConfigService;
    std::shared_ptr<Gameplay::HeroPrefabConfigs> HeroPrefabConfigs;
    std::shared_ptr<Meta::HeroUpgrades::HeroClassConfig> HeroClassConfig;
    std::shared_ptr<Gameplay::CampBuildingConfigService> CampBuildingConfigService;
    std::shared_ptr<Meta::GunDetailsConfigService> GunDetailsConfigService;
    std::shared_ptr<Meta::ItemViewRarityConfig> ItemViewRarityConfig;
    std::shared_ptr<Meta::CraftingReceiptConfigsService> CraftingReceiptConfigsService;
    std::shared_ptr<Gameplay::GameLocalizeConfig> GameLocalizeConfig;
    std::shared_ptr<Meta::KitRarityProvider> KitRarityProvider;

    static void Register(Engine::TypeBuilder<GameConfigService> type);
};

} // namespace Game::Gameplay
