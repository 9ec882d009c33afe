#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Meta/HeroUpgrades/UI/HeroClass.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Meta::HeroUpgrades {

// The name key and icon of one hero class.
struct HeroClassConfigData {
    std::string LocalizeKey;
    std::shared_ptr<Engine::Sprite> Icon;

    static void Register(Engine::TypeBuilder<HeroClassConfigData> type) {
        type.Field("LocalizeKey", &HeroClassConfigData::LocalizeKey).Field("Icon", &HeroClassConfigData::Icon);
    }
};

// The name key and icon of every hero class.
class HeroClassConfig : public virtual Engine::Object {
public:
    using ConfigsDictionary = Utils::SerializedDictionary<HeroClass, HeroClassConfigData>;

    // A class without an entry is a configuration fault: both log an error and give an empty key
    // and no icon.
    const std::string& GetLocalizeKey(HeroClass heroClass) const { return GetData(heroClass).LocalizeKey; }
    const std::shared_ptr<Engine::Sprite>& GetIcon(HeroClass heroClass) const { return GetData(heroClass).Icon; }

    ConfigsDictionary& ConfigsData() noexcept { return _configsData; }
    const ConfigsDictionary& ConfigsData() const noexcept { return _configsData; }

    static void Register(Engine::TypeBuilder<HeroClassConfig> type);

private:
    const HeroClassConfigData& GetData(HeroClass heroClass) const;

    ConfigsDictionary _configsData;
};

} // namespace Game::Meta::HeroUpgrades
