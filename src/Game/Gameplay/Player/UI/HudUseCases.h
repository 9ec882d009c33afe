#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Game/Configs/HeroPrefabConfigs.h"
#include "Game/Utils/P.h"

namespace Game::Gameplay::HudUseCases {

// Hit points as the HUD prints them: rounded down, but 1 at least.
inline float ShownHitPoints(float hitPoints) { return std::max(std::floor(hitPoints), 1.0f); }

// The hero's config, or null.
inline std::shared_ptr<HeroPrefabConfig> TryFindHeroConfig(const std::shared_ptr<HeroPrefabConfigs>& configs, const std::string& heroId)
{
    if (!configs) return nullptr;
    const auto found = configs->HeroConfigs().find(heroId);
    return found != configs->HeroConfigs().end() ? found->second : nullptr;
}

// The hero's config, or null with one error naming the id (the caller keeps what it shows).
inline std::shared_ptr<HeroPrefabConfig> FindHeroConfig(const std::shared_ptr<HeroPrefabConfigs>& configs, const std::string& heroId)
{
    auto config = TryFindHeroConfig(configs, heroId);
    if (!config) P::LogError(fmt::format("HUD: no hero config for '{0}'", heroId));
    return config;
}

} // namespace Game::Gameplay::HudUseCases
