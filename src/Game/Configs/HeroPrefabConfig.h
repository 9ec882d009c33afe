#pragma once

#include <memory>
#include <string>

#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Configs/HeroAvatars.h"
#include "Game/Gameplay/Player/Weapon/HeroStatConfig.h"
#include "Game/Meta/HeroUpgrades/UI/HeroClass.h"
#include "Game/Meta/Inventory/Items/ItemRarity.h"

namespace Game::Gameplay {

// One hero's looks and texts: the scene-entity template spawned in missions, the figure shown in
// the squad editor, its tuning, localisation keys, class and portraits.
class HeroPrefabConfig : public virtual Engine::Object {
public:
    std::shared_ptr<Engine::ObjectTemplate> Hero;
    std::shared_ptr<Engine::ObjectTemplate> HeroUI;
    std::shared_ptr<Game::Gameplay::HeroStatConfig> HeroStatConfig;
    std::string NameLocalizeKey = "Test name";
    std::string DescriptionLocalizeKey = "Test description";
    std::string ShortDescriptionLocalizeKey = "Short description";
    std::string AbilityNameLocalizeKey = "Ability name";
    std::string AbilityDescriptionLocalizeKey = "Ability description";
    std::string WeaponNameLocalizeKey;
    Meta::HeroUpgrades::HeroClass Class{};
    std::shared_ptr<Engine::Sprite> AbilityIcon;
    HeroAvatars Avatars;
    // The colour of its cards.
    Meta::ItemRarity Rarity = Meta::ItemRarity::Common;

    static void Register(Engine::TypeBuilder<HeroPrefabConfig> type);
};

// The meta screens' name for the same asset.
using HeroTemplateConfig = HeroPrefabConfig;

} // namespace Game::Gameplay
