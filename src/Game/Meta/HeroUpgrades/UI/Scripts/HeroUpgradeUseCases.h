#pragma once

#include <memory>
#include <string>

namespace Game::Gameplay {
class HeroData;
class HeroPrefabConfig;
class HeroPrefabConfigs;
} // namespace Game::Gameplay

namespace Modules::BaseUI {
class IconsColorProgressBar;
class TextProgressBar;
} // namespace Modules::BaseUI

namespace Game::Meta::HeroUpgrades {

class HeroLevelProgressBar;

// Fills the hero progress widgets from a hero record.
class HeroUpgradeUseCases {
public:
    HeroUpgradeUseCases() = delete;

    static void SetupLevelData(HeroLevelProgressBar& bar, const Gameplay::HeroData& heroData, int nextPrice);
    static void SetupRankData(Modules::BaseUI::IconsColorProgressBar& pips, const Gameplay::HeroData& heroData);
    // "Level: {0} Exp:{1}/{2}", filled by experience / price.
    static void SetupLevelData(Modules::BaseUI::TextProgressBar& bar, const Gameplay::HeroData& heroData, int nextPrice);
    // "Rank: {0} Cards:{1}/{2}", filled by cards / price.
    static void SetupRankCostData(Modules::BaseUI::TextProgressBar& bar, const Gameplay::HeroData& heroData, int nextPrice);
    // A hero's presentation, or null for a hero (or an empty id) without one.
    static std::shared_ptr<Gameplay::HeroPrefabConfig> FindTemplateConfig(const Gameplay::HeroPrefabConfigs* configs, const std::string& heroId);
};

} // namespace Game::Meta::HeroUpgrades
