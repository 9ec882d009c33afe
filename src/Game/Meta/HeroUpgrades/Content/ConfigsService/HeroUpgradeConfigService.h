#pragma once

#include <memory>
#include <vector>

#include "Game/Meta/HeroUpgrades/Content/ConfigsService/HeroUpgradeConfigsList.h"

namespace Game::Meta::HeroUpgrades {

// Every hero's upgrade configuration, one entry per hero.
class HeroUpgradeConfigService : public virtual Engine::Object {
public:
    std::vector<std::shared_ptr<HeroUpgradeConfigsList>> HeroesUpgradeConfigs;

    static void Register(Engine::TypeBuilder<HeroUpgradeConfigService> type);
};

} // namespace Game::Meta::HeroUpgrades
