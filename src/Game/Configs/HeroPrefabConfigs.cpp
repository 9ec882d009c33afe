/*
 * Describes the hero configuration types to the type system and resolves a hero id to its
 * configuration. The Register functions tie field names to members, and the static objects at the
 * end register each type under its full name when the program starts. The lookup reads the same
 * dictionary that the "heroConfigs" field exposes.
 */
#include "Game/Configs/HeroPrefabConfigs.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay {

void HeroPrefabConfig::Register(Engine::TypeBuilder<HeroPrefabConfig> type)
{
    type.Field("Hero", &HeroPrefabConfig::Hero)
        .Field("HeroUI", &HeroPrefabConfig::HeroUI)
        .Field("HeroStatConfig", &HeroPrefabConfig::HeroStatConfig)
        .Field("NameLocalizeKey", &HeroPrefabConfig::NameLocalizeKey)
        .Field("DescriptionLocalizeKey", &HeroPrefabConfig::DescriptionLocalizeKey)
        .Field("ShortDescriptionLocalizeKey", &HeroPrefabConfig::ShortDescriptionLocalizeKey)
        .Field("AbilityNameLocalizeKey", &HeroPrefabConfig::AbilityNameLocalizeKey)
        .Field("AbilityDescriptionLocalizeKey", &HeroPrefabConfig::AbilityDescriptionLocalizeKey)
        .Field("WeaponNameLocalizeKey", &HeroPrefabConfig::WeaponNameLocalizeKey)
        .Field("Class", &HeroPrefabConfig::Class)
        .Field("AbilityIcon", &HeroPrefabConfig::AbilityIcon)
        .Field("Avatars", &HeroPrefabConfig::Avatars)
        .Field("Rarity", &HeroPrefabConfig::Rarity);
}

// Gives a reference to the pointer held in the dictionary, so it is good only while that entry
// stays in place; copy the pointer to keep the configuration longer. Only a missing id throws: an
// entry with a null pointer comes back as null.
const std::shared_ptr<HeroPrefabConfig>& HeroPrefabConfigs::GetHeroConfig(const std::string& heroId) const
{
    auto found = _heroConfigs.find(heroId);
    if (found == _heroConfigs.end()) throw Engine::KeyNotFoundException("The hero '" + heroId + "' has no configuration");
    return found->second;
}

void HeroPrefabConfigs::Register(Engine::TypeBuilder<HeroPrefabConfigs> type)
{
    // The second field's name has no underscore, unlike its member, so renaming one doesn't rename
    // the other.
    type.Field("GunTypeIcons", &HeroPrefabConfigs::GunTypeIcons).Field("heroConfigs", &HeroPrefabConfigs::_heroConfigs);
}

static const Engine::TypeRegistration<HeroAvatars> s_avatars{"Game::Gameplay::HeroAvatars"};
static const Engine::TypeRegistration<HeroPrefabConfig> s_heroConfig{"Game::Gameplay::HeroPrefabConfig"};
// Each dictionary instantiation is a type of its own and is registered apart from the class that
// uses it.
static const Engine::TypeRegistration<HeroPrefabConfigs::GunTypeIconDictionary> s_gunIcons{
    "Game::Utils::SerializedDictionary<Game::Gameplay::GunType, std::shared_ptr<Engine::Sprite>>"};
static const Engine::TypeRegistration<HeroPrefabConfigs::HeroConfigDictionary> s_heroConfigsDictionary{
    "Game::Utils::SerializedDictionary<std::string, std::shared_ptr<Game::Gameplay::HeroPrefabConfig>>"};
static const Engine::TypeRegistration<HeroPrefabConfigs> s_heroConfigs{"Game::Gameplay::HeroPrefabConfigs"};

} // namespace Game::Gameplay
