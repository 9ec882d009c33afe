#include <string>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Pool/Pool.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/CampContextAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Configs/HeroPrefabConfigs.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampContext.h"
#include "Game/Meta/Camp/CampNavigationView.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/DetailHeroInfoView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/HeroUpgradeUseCases.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/RomanAbilityStatsAdapter.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroLevelView.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/UpgradeHeroStatsView.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/Items/ExpComponent.h"
#include "Game/Meta/Inventory/UI/UIUseCases.h"
#include "Game/Utils/P.h"
#include "Modules/BaseUI/ProgressBars/TextProgressBar.h"
#include "Modules/BaseUI/Wired.h"

using Corvel::Contexts::CampContextAPI;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Modules::BaseUI::AliveOrNull;

namespace Game::Meta::HeroUpgrades {

using ScreenParts::FromGameContext;
using ScreenParts::Listen;
using ScreenParts::SetText;
using ScreenParts::StopListening;

namespace {

std::shared_ptr<Gameplay::GameConfigService> GameConfigs() { return FromGameContext(&GameContextAPI::TryGetGameConfigService); }

float StatValue(const Gameplay::HeroData& hero, HeroUpgradeId id) {
    std::shared_ptr<HeroStat> stat;
    return hero.CommonStats->TryGetStat(id, stat) && stat ? stat->Stat()->Value() : 0.0f;
}

void SetNavigationShown(bool shown) {
    std::shared_ptr<CampNavigationView> navigation;
    if (auto camp = CampContext::Instance(); camp && CampContextAPI::TryGetCampNavigationView(*camp, navigation)) {
        if (shown)
            navigation->Show();
        else
            navigation->Hide();
    }
}

} // namespace

// ---- stat rows

void HeroStatsView::AddStats(const std::string& statName, float statValue) {
    auto row = Engine::Pool::Spawn<Modules::BaseUI::StatUIView>(Modules::BaseUI::Wired(_statsViewTemplate, "statsViewTemplate"), Engine::Vector3::Zero(),
                                                               Engine::Quaternion::Identity(), AliveOrNull(_container));
    if (!row) return;
    row->SetStatValue(statName, fmt::format("{0}", statValue));
    _statsView.push_back(row);
}

void HeroStatsView::ClearStats() { UIUseCases::DespawnViews(_statsView); }

void HeroStatsView::Register(Engine::TypeBuilder<HeroStatsView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("container", &HeroStatsView::_container)
        .Field("statsViewTemplate", &HeroStatsView::_statsViewTemplate);
}

void HeroLevelProgressBar::SetupLevelData(int level, float exp, float nextPrice) {
    SetText(_levelText, std::to_string(level));
    SetText(_expText, fmt::format("{0}", exp));
    SetText(_nextPriceText, fmt::format("/{0}", nextPrice));
    if (auto fill = AliveOrNull(_fillAmount)) fill->SetFillAmount(nextPrice != 0.0f ? exp / nextPrice : 0.0f);
}

void HeroLevelProgressBar::Register(Engine::TypeBuilder<HeroLevelProgressBar> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("levelText", &HeroLevelProgressBar::_levelText)
        .Field("expText", &HeroLevelProgressBar::_expText)
        .Field("nextPriceText", &HeroLevelProgressBar::_nextPriceText)
        .Field("fillAmount", &HeroLevelProgressBar::_fillAmount);
}

void HeroUpgradeUseCases::SetupLevelData(HeroLevelProgressBar& bar, const Gameplay::HeroData& heroData, int nextPrice) {
    bar.SetupLevelData(heroData.CommonStats->Level->Value(), static_cast<float>(heroData.CommonStats->Exp->Value()), static_cast<float>(nextPrice));
}

void HeroUpgradeUseCases::SetupRankData(Modules::BaseUI::IconsColorProgressBar& pips, const Gameplay::HeroData& heroData) {
    pips.SetProgress(heroData.CommonStats->Rank->Value());
}

void HeroUpgradeUseCases::SetupLevelData(Modules::BaseUI::TextProgressBar& bar, const Gameplay::HeroData& heroData, int nextPrice) {
    const int exp = heroData.CommonStats->Exp->Value();
    bar.SetText(fmt::format("Level: {0} Exp:{1}/{2}", heroData.CommonStats->Level->Value(), exp, nextPrice));
    bar.SetProgress(nextPrice != 0 ? static_cast<float>(exp) / static_cast<float>(nextPrice) : 0.0f);
}

void HeroUpgradeUseCases::SetupRankCostData(Modules::BaseUI::TextProgressBar& bar, const Gameplay::HeroData& heroData, int nextPrice) {
    const int cards = heroData.CommonStats->Cards->Value();
    bar.SetText(fmt::format("Rank: {0} Cards:{1}/{2}", heroData.CommonStats->Rank->Value(), cards, nextPrice));
    bar.SetProgress(nextPrice != 0 ? static_cast<float>(cards) / static_cast<float>(nextPrice) : 0.0f);
}

std::shared_ptr<Gameplay::HeroPrefabConfig> HeroUpgradeUseCases::FindTemplateConfig(const Gameplay::HeroPrefabConfigs* configs,
                                                                                const std::string& heroId) {
    if (!configs) return nullptr;
    const auto found = configs->HeroConfigs().find(heroId);
    return found == configs->HeroConfigs().end() ? nullptr : found->second;
}

void RomanAbilityStatsAdapter::ShowStats(const Gameplay::GrenadeAbilityStats& stats) {
    auto view = AliveOrNull(_heroStatsView);
    if (!view) return;
    auto& localization = Engine::Localization::Instance();
    view->AddStats(localization.GetText("UI.Stats_Grenade_Damage"), stats.Damage->Value());
    view->AddStats(localization.GetText("UI.Stats_Grenade_Radius"), stats.Radius->Value());
    view->AddStats(localization.GetText("UI.Upgrade_AbilityCooldown"), stats.Cooldown->Value());
}

// ---- the detail window

void DetailHeroInfoView::Awake() {
    CanvasGroupUIView::Awake();
    auto abilityStats = AliveOrNull(_abilityStatsView);
    for (const char* hero : {"Roman_UpgradesList", "Felix_UpgradesList"})
        _heroStatAdapters[hero] = std::make_shared<RomanAbilityStatsAdapter>(abilityStats);
    Listen(_openUpgradeViewButton, _listenedOpen, Engine::Action<>::Bind<&DetailHeroInfoView::OpenUpgradeWindow>(this));
}

void DetailHeroInfoView::OnEnable() {
    CanvasGroupUIView::OnEnable();
    if (auto levelView = AliveOrNull(_upgradeHeroLevelView)) {
        levelView->OnHide.Subscribe(Engine::Action<>::Bind<&DetailHeroInfoView::OnUpgradeHeroLevelViewHide>(this));
        _listenedLevelView = levelView;
    }
    Listen(_backButton, _listenedBack, Engine::Action<>::Bind<&DetailHeroInfoView::HideSelf>(this));
}

void DetailHeroInfoView::OnDisable() {
    if (auto levelView = _listenedLevelView.lock())
        levelView->OnHide.Unsubscribe(Engine::Action<>::Bind<&DetailHeroInfoView::OnUpgradeHeroLevelViewHide>(this));
    _listenedLevelView.reset();
    StopListening(_listenedBack, Engine::Action<>::Bind<&DetailHeroInfoView::HideSelf>(this));
    CanvasGroupUIView::OnDisable();
}

std::shared_ptr<UpgradeHeroLevelView> DetailHeroInfoView::GetUpgradeHeroLevelView() const { return _upgradeHeroLevelView.lock(); }

void DetailHeroInfoView::OpenUpgradeWindow() {
    auto levelView = Modules::BaseUI::Wired(_upgradeHeroLevelView, "upgradeHeroLevelView");
    levelView->Show();
    levelView->ShowDetailInfo(_heroId);
    SetNavigationShown(false);
}

void DetailHeroInfoView::OnUpgradeHeroLevelViewHide() { SetNavigationShown(true); }

void DetailHeroInfoView::ShowDetailInfo(const std::string& heroId) {
    _heroId = heroId;
    const auto configs = GameConfigs();
    if (auto view = AliveOrNull(_commonStatsView)) view->ClearStats();
    if (auto view = AliveOrNull(_abilityStatsView)) view->ClearStats();
    auto& localization = Engine::Localization::Instance();
    if (configs)
        if (const auto config = HeroUpgradeUseCases::FindTemplateConfig(configs->HeroPrefabConfigs.get(), heroId)) {
            SetText(_nameText, localization.GetText(config->NameLocalizeKey));
            SetText(_shortCharacteristicText, localization.GetText(config->ShortDescriptionLocalizeKey));
            if (configs->HeroClassConfig) {
                SetText(_classText, localization.GetText(configs->HeroClassConfig->GetLocalizeKey(config->Class)));
                if (auto icon = AliveOrNull(_classIcon)) icon->SetSprite(configs->HeroClassConfig->GetIcon(config->Class));
            }
            SetText(_skillNameText, localization.GetText(config->AbilityNameLocalizeKey));
            SetText(_skillDescriptionText, localization.GetText(config->AbilityDescriptionLocalizeKey));
        }

    const auto heroes = FromGameContext(&HeroesContextAPI::TryGetHeroesController);
    const auto upgrades = FromGameContext(&HeroesContextAPI::TryGetHeroUpgradesController);
    const auto hero = heroes ? heroes->GetHeroData(heroId) : nullptr;
    if (!hero) return;
    std::shared_ptr<HeroLevelUpgrade> levelUpgrade;
    if (upgrades && upgrades->TryGetLevelUpgrade(heroId, levelUpgrade) && levelUpgrade)
        if (auto bar = AliveOrNull(_levelProgressBar)) HeroUpgradeUseCases::SetupLevelData(*bar, *hero, levelUpgrade->NextPrice());
    if (auto pips = AliveOrNull(_rankProgressBar)) HeroUpgradeUseCases::SetupRankData(*pips, *hero);
    if (auto common = AliveOrNull(_commonStatsView)) {
        common->AddStats(localization.GetText("UI.Stats_HitPoints"), StatValue(*hero, HeroUpgradeId::MaxHealth));
        common->AddStats(localization.GetText("UI.Stats_Speed"), StatValue(*hero, HeroUpgradeId::Speed));
    }
    if (const auto adapter = _heroStatAdapters.find(heroId); adapter != _heroStatAdapters.end())
        adapter->second->ShowData(hero->AbilityStats);
    else
        P::Log("Don't define stat adapter for " + heroId);
}

void DetailHeroInfoView::Register(Engine::TypeBuilder<DetailHeroInfoView> type) {
    type.Base<Modules::BaseUI::CanvasGroupUIView>()
        .Field("backButton", &DetailHeroInfoView::_backButton)
        .Field("nameText", &DetailHeroInfoView::_nameText)
        .Field("shortCharacteristicText", &DetailHeroInfoView::_shortCharacteristicText)
        .Field("classText", &DetailHeroInfoView::_classText)
        .Field("skillNameText", &DetailHeroInfoView::_skillNameText)
        .Field("skillDescriptionText", &DetailHeroInfoView::_skillDescriptionText)
        .Field("classIcon", &DetailHeroInfoView::_classIcon)
        .Field("levelProgressBar", &DetailHeroInfoView::_levelProgressBar)
        .Field("rankProgressBar", &DetailHeroInfoView::_rankProgressBar)
        .Field("commonStatsView", &DetailHeroInfoView::_commonStatsView)
        .Field("abilityStatsView", &DetailHeroInfoView::_abilityStatsView)
        .Field("upgradeHeroLevelView", &DetailHeroInfoView::_upgradeHeroLevelView)
        .Field("openUpgradeViewButton", &DetailHeroInfoView::_openUpgradeViewButton);
}

static const Engine::TypeRegistration<HeroStatsView> s_statsView{"Game::Meta::HeroUpgrades::HeroStatsView"};
static const Engine::TypeRegistration<HeroLevelProgressBar> s_levelBar{"Game::Meta::HeroUpgrades::HeroLevelProgressBar"};
static const Engine::TypeRegistration<DetailHeroInfoView> s_detailWindow{"Game::Meta::HeroUpgrades::DetailHeroInfoView"};

} // namespace Game::Meta::HeroUpgrades

// ---- the level-up window

using Game::Meta::HeroUpgrades::HeroLevelUpgrade;

void UpgradeHeroLevelView::Awake() {
    FadeScaleUIView::Awake();
    _heroesController = Game::Meta::ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroesController);
    _heroUpgradesController = Game::Meta::ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroUpgradesController);
    std::shared_ptr<Game::Meta::Inventory> storage;
    if (auto camp = Game::Meta::CampContext::Instance()) CampContextAPI::TryGetStorage(*camp, storage);
    _storage = storage;
    if (auto button = AliveOrNull(_levelUpgradeButton)) button->OnClicked.Subscribe(Engine::Action<>::Bind<&UpgradeHeroLevelView::OnLevelUpgradeClicked>(this));
    if (auto button = AliveOrNull(_closeButton)) button->OnClicked.Subscribe(Engine::Action<>::Bind<&UpgradeHeroLevelView::HideSelf>(this));
    if (auto button = AliveOrNull(_increaseExpItems_Button)) button->OnClicked.Subscribe(Engine::Action<>::Bind<&UpgradeHeroLevelView::OnIncreaseClicked>(this));
    if (auto button = AliveOrNull(_decreaseExpItems_Button)) button->OnClicked.Subscribe(Engine::Action<>::Bind<&UpgradeHeroLevelView::OnDecreaseClicked>(this));
    _wired = true;
    const auto item = _expItemConfig ? _expItemConfig->Item() : nullptr;
    std::shared_ptr<Game::Meta::ExpComponent> exp;
    if (item && item->TryGetComponent(exp) && exp)
        _expItem_ExpValue = exp->Exp();
    else
        Game::P::LogError("ExpItem dont have ExpComponent!!!");
    if (auto icon = AliveOrNull(_expItemIcon); icon && item) icon->SetSprite(item->MetaData().Icon);
}

void UpgradeHeroLevelView::OnDestroy() {
    if (_wired) {
        if (auto button = _levelUpgradeButton.lock())
            button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&UpgradeHeroLevelView::OnLevelUpgradeClicked>(this));
        if (auto button = _closeButton.lock()) button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&UpgradeHeroLevelView::HideSelf>(this));
        if (auto button = _increaseExpItems_Button.lock())
            button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&UpgradeHeroLevelView::OnIncreaseClicked>(this));
        if (auto button = _decreaseExpItems_Button.lock())
            button->OnClicked.Unsubscribe(Engine::Action<>::Bind<&UpgradeHeroLevelView::OnDecreaseClicked>(this));
        _wired = false;
    }
    FadeScaleUIView::OnDestroy();
}

std::shared_ptr<Game::Meta::HeroUpgrades::HeroStatsController> UpgradeHeroLevelView::HeroStatsController() const {
    if (auto stats = AliveOrNull(_heroStatsController)) return stats;
    auto upgrades = _heroUpgradesController.lock();
    auto object = upgrades ? upgrades->GameObject() : nullptr;
    return object ? object->GetComponent<Game::Meta::HeroUpgrades::HeroStatsController>() : nullptr;
}

int UpgradeHeroLevelView::AvailableItems() const {
    auto storage = _storage.lock();
    const auto item = _expItemConfig ? _expItemConfig->Item() : nullptr;
    return storage && item ? storage->GetItemCount(item) : 0;
}

bool UpgradeHeroLevelView::IsMaxLevel() const {
    std::shared_ptr<HeroLevelUpgrade> levelUpgrade;
    auto upgrades = _heroUpgradesController.lock();
    return !upgrades || !upgrades->TryGetLevelUpgrade(_heroId, levelUpgrade) || !levelUpgrade || levelUpgrade->IsMaxLevel();
}

void UpgradeHeroLevelView::ShowDetailInfo(const std::string& heroId) {
    _heroId = heroId;
    auto stats = AliveOrNull(_upgradeHeroStatsView);
    if (stats) stats->ClearStats();
    auto heroes = _heroesController.lock();
    auto upgrades = _heroUpgradesController.lock();
    const auto hero = heroes ? heroes->GetHeroData(heroId) : nullptr;
    std::shared_ptr<HeroLevelUpgrade> levelUpgrade;
    if (!hero || !upgrades || !upgrades->TryGetLevelUpgrade(heroId, levelUpgrade) || !levelUpgrade) return;
    auto& localization = Engine::Localization::Instance();
    const int level = hero->CommonStats->Level->Value();
    const int rank = hero->CommonStats->Rank->Value();
    const int exp = hero->CommonStats->Exp->Value();
    const int price = levelUpgrade->NextPrice();
    Game::Meta::ScreenParts::SetText(_currentLevelText, localization.Format("UI.Stats_Lvl_Format", level));
    Game::Meta::ScreenParts::SetText(_nextLevelText, localization.Format("UI.Stats_Lvl_Format", level + 1));
    _usedItems = 0;
    Game::Meta::ScreenParts::SetText(_expItemsCountText, std::to_string(AvailableItems()));
    Game::Meta::ScreenParts::SetText(_currentExpText, std::to_string(exp));
    Game::Meta::ScreenParts::SetText(_addedExpText, "");
    Game::Meta::ScreenParts::SetText(_nextLevelExpText, "/" + std::to_string(price));
    if (auto slider = AliveOrNull(_currentExpSlider)) slider->SetValue(price != 0 ? static_cast<float>(exp) / static_cast<float>(price) : 0.0f);
    if (auto slider = AliveOrNull(_addedExpSlider)) slider->SetValue(0.0f);
    // At the top level there is nothing to feed.
    const bool canLevel = !levelUpgrade->IsMaxLevel();
    if (auto button = AliveOrNull(_levelUpgradeButton)) button->SetActiveState(canLevel);
    if (auto button = AliveOrNull(_increaseExpItems_Button)) button->SetActiveState(canLevel);

    if (!stats) return;
    const auto& list = upgrades->GetHeroUpgradesList(heroId);
    if (!list) return;
    for (const auto& upgrade : list->HeroLevelUpgrades) {
        if (!upgrade) continue;
        float value = upgrade->GetHeroUpgradeValueByLevel(level);
        float next = upgrade->GetHeroUpgradeValueByLevel(level + 1);
        std::shared_ptr<Game::Meta::HeroUpgrades::HeroUpgrade> rankUpgrade;
        if (list->TryGetRankUpgradeById(upgrade->GetHeroUpgradeId(), rankUpgrade) && rankUpgrade) {
            const float factor = rankUpgrade->GetHeroUpgradeValueByLevel(rank);
            value *= factor;
            next *= factor;
        }
        stats->AddStats(localization.GetText(upgrade->GetHeroUpgradeLocalizationKey()), value, next);
    }
}

void UpgradeHeroLevelView::OnIncreaseClicked() {
    if (IsMaxLevel()) return;
    auto heroes = _heroesController.lock();
    std::shared_ptr<HeroLevelUpgrade> levelUpgrade;
    auto upgrades = _heroUpgradesController.lock();
    const auto hero = heroes ? heroes->GetHeroData(_heroId) : nullptr;
    if (!hero || !upgrades->TryGetLevelUpgrade(_heroId, levelUpgrade)) return;
    if (_usedItems < AvailableItems() && hero->CommonStats->Exp->Value() + _expItem_ExpValue * _usedItems < levelUpgrade->NextPrice()) {
        ++_usedItems;
        Refresh();
    }
}

void UpgradeHeroLevelView::OnDecreaseClicked() {
    if (_usedItems <= 0) return;
    --_usedItems;
    Refresh();
}

void UpgradeHeroLevelView::Refresh() {
    auto heroes = _heroesController.lock();
    auto upgrades = _heroUpgradesController.lock();
    const auto hero = heroes ? heroes->GetHeroData(_heroId) : nullptr;
    std::shared_ptr<HeroLevelUpgrade> levelUpgrade;
    if (!hero || !upgrades || !upgrades->TryGetLevelUpgrade(_heroId, levelUpgrade) || !levelUpgrade) return;
    const int added = _usedItems * _expItem_ExpValue;
    const int total = hero->CommonStats->Exp->Value() + added;
    const int price = levelUpgrade->NextPrice();
    float fill = 0.0f;
    if (auto slider = AliveOrNull(_addedExpSlider)) {
        slider->SetValue(price != 0 ? static_cast<float>(total) / static_cast<float>(price) : 0.0f);
        fill = slider->Value();
    }
    OnExpSliderChanged.Invoke(fill);
    Game::Meta::ScreenParts::SetText(_addedExpText, "+" + std::to_string(added));
    Game::Meta::ScreenParts::SetText(_expItemsCountText, std::to_string(AvailableItems() - _usedItems));
    Game::Meta::ScreenParts::SetText(_currentExpText, std::to_string(total));
}

void UpgradeHeroLevelView::OnLevelUpgradeClicked() {
    if (_usedItems == 0 || IsMaxLevel()) return;
    auto storage = _storage.lock();
    auto heroes = _heroesController.lock();
    auto upgrades = _heroUpgradesController.lock();
    const auto hero = heroes ? heroes->GetHeroData(_heroId) : nullptr;
    const auto item = _expItemConfig ? _expItemConfig->Item() : nullptr;
    Game::Meta::InventoryItemPtr entry;
    if (!storage || !hero || !item || !storage->TryGetLastItem(item, entry)) return;
    storage->RemoveExistItems(entry, _usedItems);
    const bool wasFull = hero->CommonStats->IsMaxHitPoints();
    const bool leveled = upgrades->AddHeroExpAndTryLevelUp(_heroId, _expItem_ExpValue * _usedItems);
    if (wasFull && leveled)
        if (auto stats = HeroStatsController()) stats->ApplyHitPointsToMax(*hero);
    App::SaveSystem::AppSaver::Save();
    ShowDetailInfo(_heroId);
    if (auto detail = AliveOrNull(_detailHeroInfoView)) detail->UpdateInfo();
}

void UpgradeHeroLevelView::Register(Engine::TypeBuilder<UpgradeHeroLevelView> type) {
    type.Base<Modules::BaseUI::FadeScaleUIView>()
        .Field("upgradeHeroStatsView", &UpgradeHeroLevelView::_upgradeHeroStatsView)
        .Field("detailHeroInfoView", &UpgradeHeroLevelView::_detailHeroInfoView)
        .Field("expItemConfig", &UpgradeHeroLevelView::_expItemConfig)
        .Field("levelUpgradeButton", &UpgradeHeroLevelView::_levelUpgradeButton)
        .Field("increaseExpItems_Button", &UpgradeHeroLevelView::_increaseExpItems_Button)
        .Field("decreaseExpItems_Button", &UpgradeHeroLevelView::_decreaseExpItems_Button)
        .Field("expItemIcon", &UpgradeHeroLevelView::_expItemIcon)
        .Field("currentLevelText", &UpgradeHeroLevelView::_currentLevelText)
        .Field("nextLevelText", &UpgradeHeroLevelView::_nextLevelText)
        .Field("expItemsCountText", &UpgradeHeroLevelView::_expItemsCountText)
        .Field("addedExpText", &UpgradeHeroLevelView::_addedExpText)
        .Field("currentExpText", &UpgradeHeroLevelView::_currentExpText)
        .Field("nextLevelExpText", &UpgradeHeroLevelView::_nextLevelExpText)
        .Field("currentExpSlider", &UpgradeHeroLevelView::_currentExpSlider)
        .Field("addedExpSlider", &UpgradeHeroLevelView::_addedExpSlider)
        .Field("closeButton", &UpgradeHeroLevelView::_closeButton)
        .Field("heroStatsController", &UpgradeHeroLevelView::_heroStatsController);
}

static const Engine::TypeRegistration<UpgradeHeroLevelView> s_levelWindow{"UpgradeHeroLevelView"};
