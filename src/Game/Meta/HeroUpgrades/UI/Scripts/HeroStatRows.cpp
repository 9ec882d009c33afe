#include "Engine/Data/TypeRegistration.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatUIView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatsView.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Modules/BaseUI/Wired.h"

namespace Modules::BaseUI::TextView {

void UpgradeHeroStatUIView::SetStatData(const std::string& statName, float statValue, float nextLevelValue) {
    if (auto text = AliveOrNull(_statName)) text->SetText(statName);
    if (auto text = AliveOrNull(_statValue)) text->SetText(Game::Meta::UIUseCases::GetValueText(statValue));
    if (Engine::Mathf::Approximately(statValue, nextLevelValue)) {
        if (auto view = AliveOrNull(_improvementsView)) view->Hide();
        return;
    }
    if (auto text = AliveOrNull(_nextLevelStatValue)) text->SetText(Game::Meta::UIUseCases::GetValueText(nextLevelValue));
}

void UpgradeHeroStatUIView::Register(Engine::TypeBuilder<UpgradeHeroStatUIView> type) {
    type.Base<BaseUIView>()
        .Field("statName", &UpgradeHeroStatUIView::_statName)
        .Field("statValue", &UpgradeHeroStatUIView::_statValue)
        .Field("improvementsView", &UpgradeHeroStatUIView::_improvementsView)
        .Field("nextLevelStatValue", &UpgradeHeroStatUIView::_nextLevelStatValue);
}

static const Engine::TypeRegistration<UpgradeHeroStatUIView> s_row{"Modules::BaseUI::TextView::UpgradeHeroStatUIView"};

} // namespace Modules::BaseUI::TextView

namespace Game::Meta::HeroUpgrades {

void UpgradeHeroStatsView::AddStats(const std::string& statName, float statValue, float nextLevelValue) {
    auto row = Engine::Pool::Spawn<Modules::BaseUI::TextView::UpgradeHeroStatUIView>(
        Modules::BaseUI::Wired(_statsViewTemplate, "statsViewTemplate"), Engine::Vector3::Zero(), Engine::Quaternion::Identity(),
        Modules::BaseUI::AliveOrNull(_container));
    if (!row) return;
    row->SetStatData(statName, statValue, nextLevelValue);
    _statsView.push_back(row);
}

void UpgradeHeroStatsView::ClearStats() { UIUseCases::DespawnViews(_statsView); }

void UpgradeHeroStatsView::Register(Engine::TypeBuilder<UpgradeHeroStatsView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("container", &UpgradeHeroStatsView::_container)
        .Field("statsViewTemplate", &UpgradeHeroStatsView::_statsViewTemplate);
}

static const Engine::TypeRegistration<UpgradeHeroStatsView> s_rows{"Game::Meta::HeroUpgrades::UpgradeHeroStatsView"};

} // namespace Game::Meta::HeroUpgrades
