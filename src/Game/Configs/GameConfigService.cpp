/*
 * Implements lookups and data descriptions for the game's configuration objects, and registers
 * their types. The Register methods name the fields that data fills in, and the static
 * registrations at the end tie each type to a name. The lookups only read what was loaded: GetData
 * goes by hero class, GetMaterial by rarity, and GetLocalizationText turns a rarity into text. A
 * failed lookup in the first two gives a default record or null rather than throwing.
 */
#include "Game/Configs/GameConfigService.h"

#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/Configs/CampBuildingConfig.h"
#include "Game/Meta/Camp/CampBuildings/Storage/ItemConfigService.h"
#include "Game/Meta/Camp/UI/CampEnumNames.h"
#include "Game/Meta/Inventory/Craft/CraftingReceiptConfigsService.h"
#include "Game/Meta/Inventory/Items/InventoryItemConfig.h"
#include "Game/Meta/Inventory/Items/KitRarityProvider.h"
#include "Game/Meta/Quests/GlobalQuestConfigService.h"
#include "Game/Utils/P.h"

namespace Game::Meta {

// Returns a reference to the stored data, not a copy. A class without an entry is logged and
// answered with a shared default record, so the caller cannot spot the miss by testing for null.
const HeroUpgrades::HeroClassConfigData& HeroUpgrades::HeroClassConfig::GetData(HeroClass heroClass) const
{
    // Static because the returned reference must outlive the call; an ordinary local would be gone
    // on return.
    static const HeroClassConfigData s_none;
    auto found = _configsData.find(heroClass);
    if (found != _configsData.end()) return found->second;
    P::LogError("The hero class " + std::to_string(static_cast<int>(heroClass)) + " has no configuration");
    return s_none;
}

void HeroUpgrades::HeroClassConfig::Register(Engine::TypeBuilder<HeroClassConfig> type)
{
    type.Field("configsData", &HeroClassConfig::_configsData);
}

// The lookup key is the prefix followed by Name(rarity), so a changed name needs a matching change
// in the localization keys.
std::string ItemViewRarityConfig::GetLocalizationText(ItemRarity rarity)
{
    return Engine::Localization::Instance().GetText(std::string("Item.Rarity.") + Name(rarity));
}

void ItemViewRarityConfig::Register(Engine::TypeBuilder<ItemViewRarityConfig> type)
{
    type.Field("Colors", &ItemViewRarityConfig::Colors)
        .Field("ShopLineSpites", &ItemViewRarityConfig::ShopLineSpites)
        .Field("ShopSeparateLineColors", &ItemViewRarityConfig::ShopSeparateLineColors)
        .Field("RedNotEnoughColor", &ItemViewRarityConfig::RedNotEnoughColor)
        .Field("GreenEnoughColor", &ItemViewRarityConfig::GreenEnoughColor);
}

} // namespace Game::Meta

namespace Game::Gameplay {

// The strings are the names data is read by, so changing one here needs the same change in the
// data, while a C++ member can be renamed without touching it.
void GameConfigService::Register(Engine::TypeBuilder<GameConfigService> type)
{
    type.Field("GlobalQuestConfigService", &GameConfigService::GlobalQuestConfigService)
        .Field("ProjectileVfxConfig", &GameConfigService::ProjectileVfxConfig)
        .Field("ItemConfigService", &GameConfigService::ItemConfigService)
        .Field("HeroPrefabConfigs", &GameConfigService::HeroPrefabConfigs)
        .Field("HeroClassConfig", &GameConfigService::HeroClassConfig)
        .Field("CampBuildingConfigService", &GameConfigService::CampBuildingConfigService)
        .Field("GunDetailsConfigService", &GameConfigService::GunDetailsConfigService)
        .Field("ItemViewRarityConfig", &GameConfigService::ItemViewRarityConfig)
        .Field("CraftingReceiptConfigsService", &GameConfigService::CraftingReceiptConfigsService)
        .Field("GameLocalizeConfig", &GameConfigService::GameLocalizeConfig)
        .Field("KitRarityProvider", &GameConfigService::KitRarityProvider);
}

// Walks the list in order, so of two materials with the same rarity the earlier one wins and list
// order matters.
std::shared_ptr<Meta::InventoryItemConfig> CampBuildingConfigService::GetMaterial(Meta::ItemRarity rarity) const
{
    // Empty slots and configs without an item are skipped; the checks run left to right, so Rarity
    // is asked only of an item that exists.
    for (const auto& material : AllRareMaterials)
        if (material && material->Item() && material->Item()->Rarity() == rarity) return material;
    // An empty list ends here too, so callers must be ready for null.
    return nullptr;
}

void CampBuildingConfigService::Register(Engine::TypeBuilder<CampBuildingConfigService> type)
{
    type.Field("BuildIcon", &CampBuildingConfigService::BuildIcon)
        .Field("BuildProcessIcon", &CampBuildingConfigService::BuildProcessIcon)
        .Field("UpgradeIcon", &CampBuildingConfigService::UpgradeIcon)
        .Field("UpgradeProcessIcon", &CampBuildingConfigService::UpgradeProcessIcon)
        .Field("IconDefaultColor", &CampBuildingConfigService::IconDefaultColor)
        .Field("IconUpgradeColor", &CampBuildingConfigService::IconUpgradeColor)
        .Field("AllRareMaterials", &CampBuildingConfigService::AllRareMaterials);
}

// These objects exist for their constructors, which run during static initialization; nothing
// reads the variables afterwards.
static const Engine::TypeRegistration<GameConfigService> s_configService{"Game::Gameplay::GameConfigService"};
static const Engine::TypeRegistration<CampBuildingConfigService> s_campBuildings{"Game::Gameplay::CampBuildingConfigService"};
static const Engine::TypeRegistration<CampBuildingConfig> s_campBuilding{"Game::Gameplay::CampBuildingConfig"};
// The dictionary types are registered as well, each under a name that spells out its key and value
// types, because every template instantiation is a type of its own.
static const Engine::TypeRegistration<GameLocalizeConfig::CategoryKeys> s_categoryKeys{
    "Game::Utils::SerializedDictionary<Game::Shop::ShopItemCategory, std::string>"};
static const Engine::TypeRegistration<GameLocalizeConfig> s_localizeConfig{"Game::Gameplay::GameLocalizeConfig"};
static const Engine::TypeRegistration<Meta::HeroUpgrades::HeroClassConfigData> s_classData{"Game::Meta::HeroUpgrades::HeroClassConfigData"};
static const Engine::TypeRegistration<Meta::HeroUpgrades::HeroClassConfig::ConfigsDictionary> s_classDictionary{
    "Game::Utils::SerializedDictionary<Game::Meta::HeroUpgrades::HeroClass, Game::Meta::HeroUpgrades::HeroClassConfigData>"};
static const Engine::TypeRegistration<Meta::HeroUpgrades::HeroClassConfig> s_classConfig{"Game::Meta::HeroUpgrades::HeroClassConfig"};
static const Engine::TypeRegistration<Meta::ItemViewRarityConfig::ColorDictionary> s_rarityColors{
    "Game::Utils::SerializedDictionary<Game::Meta::ItemRarity, Engine::Color>"};
static const Engine::TypeRegistration<Meta::ItemViewRarityConfig::SpriteDictionary> s_raritySprites{
    "Game::Utils::SerializedDictionary<Game::Meta::ItemRarity, std::shared_ptr<Engine::Sprite>>"};
static const Engine::TypeRegistration<Meta::ItemViewRarityConfig> s_rarityConfig{"Game::Meta::ItemViewRarityConfig"};

} // namespace Game::Gameplay
