#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatUIView.h"
#include "Modules/BaseUI/BaseUIView.h"

namespace Game::Meta::HeroUpgrades {

// A list of stat rows with their next values; rows come from the pool and go back to it.
class UpgradeHeroStatsView : public Modules::BaseUI::BaseUIView {
public:
    void AddStats(const std::string& statName, float statValue, float nextLevelValue);
    void ClearStats();

    const std::vector<std::shared_ptr<Modules::BaseUI::TextView::UpgradeHeroStatUIView>>& Rows() const noexcept { return _statsView; }

    static void Register(Engine::TypeBuilder<UpgradeHeroStatsView> type);

private:
    std::weak_ptr<Engine::Transform> _container;
    std::shared_ptr<Engine::ObjectTemplate> _statsViewTemplate;
    std::vector<std::shared_ptr<Modules::BaseUI::TextView::UpgradeHeroStatUIView>> _statsView;
};

} // namespace Game::Meta::HeroUpgrades
