#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Configs/CampBuildingConfigService.h"
#include "Game/Configs/HeroPrefabConfigs.h"
#include "Game/Configs/ItemViewRarityConfig.h"
#include "Game/Gameplay/Player/Weapon/ProjectileVfxConfig.h"

namespace Game::Meta {
class CraftingReceiptConfigsService;
class ItemConfigService;
class KitRarityProvider;
} // namespace Game::Meta

namespace Game::Gameplay {

// The holder through which the gameplay scene's subsystems reach the shared configuration assets
// (gameplay context key 20); the scene sets its fields.
class GameConfigService : public virtual Engine::Object {
public:
    std::shared_ptr<Gameplay::HeroPrefabConfigs> HeroPrefabConfigs;
    std::shared_ptr<Gameplay::CampBuildingConfigService> CampBuildingConfigService;
    // The hit effect of each surface kind, read by ray shots.
    std::shared_ptr<Gameplay::ProjectileVfxConfig> ProjectileVfxConfig;
    std::shared_ptr<Meta::ItemConfigService> ItemConfigService;
    // The rarity and enough / not-enough colours of the item screens.
    std::shared_ptr<Gameplay::ItemViewRarityConfig> ItemViewRarityConfig;
    std::shared_ptr<Meta::KitRarityProvider> KitRarityProvider;
    std::shared_ptr<Meta::CraftingReceiptConfigsService> CraftingReceiptConfigsService;

    static void Register(Engine::TypeBuilder<GameConfigService> type);
};

} // namespace Game::Gameplay
