#pragma once

#include <memory>
#include <string>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"
#include "Game/Configs/HeroPrefabConfig.h"
#include "Game/Gameplay/Player/Squad/GunType.h"
#include "Game/Utils/SerializedDictionary.h"

namespace Game::Gameplay {

// Every hero's configuration by hero id, and the icon of each gun kind.
class HeroPrefabConfigs : public virtual Engine::Object {
public:
    using GunTypeIconDictionary = Utils::SerializedDictionary<GunType, std::shared_ptr<Engine::Sprite>>;
    using HeroConfigDictionary = Utils::SerializedDictionary<std::string, std::shared_ptr<HeroPrefabConfig>>;

    GunTypeIconDictionary GunTypeIcons;

    // The id must be configured (throws KeyNotFoundException otherwise).
    const std::shared_ptr<HeroPrefabConfig>& GetHeroConfig(const std::string& heroId) const;

    HeroConfigDictionary& HeroConfigs() noexcept { return _heroConfigs; }
    const HeroConfigDictionary& HeroConfigs() const noexcept { return _heroConfigs; }

    static void Register(Engine::TypeBuilder<HeroPrefabConfigs> type);

private:
    HeroConfigDictionary _heroConfigs;
};

// The meta screens' name for the same asset.
using HeroTemplateConfigs = HeroPrefabConfigs;

} // namespace Game::Gameplay
