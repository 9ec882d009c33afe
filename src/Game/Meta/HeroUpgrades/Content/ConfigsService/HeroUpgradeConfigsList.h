/*
 * Plain data, filled field by field through Register, from which
 * HeroUpgradesController::BuildUpgrades creates one HeroUpgradesList per hero.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/DialogSystem/CharactersNames.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Common/HeroUpgradeConfig.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Level/HeroLevelUpgradeConfig.h"
#include "Game/Meta/HeroUpgrades/Core/Content/Rank/HeroRankUpgradeConfig.h"

namespace Game::Meta::HeroUpgrades {

// One hero's upgrade configuration: its level and rank tracks and the stat upgrades that follow
// each.
class HeroUpgradeConfigsList : public virtual Engine::Object {
public:
    // Must be unique among the configured heroes: the controller uses the first list with an id
    // and skips later ones.
    std::string HeroId;
    // Handed to the camp dialogs when the hero is opened.
    Meta::CharactersNames CharacterName = Meta::CharactersNames::Alex;
    // Null leaves the hero without a level upgrade, so TryLevelUp fails for it.
    std::shared_ptr<HeroLevelUpgradeConfig> LevelUpgradeConfigs;
    std::vector<std::shared_ptr<HeroUpgradeConfig>> HeroLevelStatsUpgradeConfigs;
    std::shared_ptr<HeroRankUpgradeConfig> RankUpgradeConfigs;
    std::vector<std::shared_ptr<HeroUpgradeConfig>> HeroRankStatsUpgradeConfigs;

    static void Register(Engine::TypeBuilder<HeroUpgradeConfigsList> type);
};

} // namespace Game::Meta::HeroUpgrades
