/*
 * Owns the upgrade objects of each configured hero and carries out level and rank changes.
 * BuildUpgrades creates the objects, and OnStartGame, which has to come after it, binds them to
 * the hero records and sets the recorded levels. A purchase makes a round trip: TryLevelUp or
 * TryRankUp calls LevelUp on the upgrade, whose OnUpgrade hook comes back to SetHeroLevel or
 * SetRankLevel. Those write the record, re-level the stat upgrades and push the stats to the live
 * heroes, after which the hit points are raised and the game is saved.
 */
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"

#include <chrono>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/App/SaveSystem/AppSaver.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta::HeroUpgrades {

static const Engine::TypeRegistration<HeroUpgradesController> s_type{"Game::Meta::HeroUpgrades::HeroUpgradesController"};

void HeroUpgradesController::Register(Engine::TypeBuilder<HeroUpgradesController> type) {
    type.Field("heroesController", &HeroUpgradesController::_heroesController);
    type.Field("heroStatsController", &HeroUpgradesController::_heroStatsController);
    type.Field("ConfigService", &HeroUpgradesController::_configService);
}

// The created objects have no hero id and no joined stat until OnStartGame runs.
void HeroUpgradesController::BuildUpgrades() {
    _heroesUpgrades.clear();
    if (!_configService) return;
    for (const auto& config : _configService->HeroesUpgradeConfigs) {
        if (!config) continue;
        // Find would never reach a second list, yet OnStartGame would still bind its stat upgrades
        // to the same record and they would count twice.
        if (Find(config->HeroId)) {
            P::LogError("The hero " + config->HeroId + " has two upgrade configurations; the first is used.");
            continue;
        }
        auto list = std::make_shared<HeroUpgradesList>();
        if (config->LevelUpgradeConfigs) list->LevelUpgrades = config->LevelUpgradeConfigs->CreateUpgrade();
        if (config->RankUpgradeConfigs) list->RankUpgrades = config->RankUpgradeConfigs->CreateUpgrade();
        // Null entries are dropped here, which lets the later loops call every upgrade without a
        // test.
        for (const auto& stat : config->HeroLevelStatsUpgradeConfigs)
            if (stat) list->HeroLevelUpgrades.push_back(std::make_shared<HeroUpgrade>(stat));
        for (const auto& stat : config->HeroRankStatsUpgradeConfigs)
            if (stat) list->HeroRankUpgrades.push_back(std::make_shared<HeroUpgrade>(stat));
        _heroesUpgrades.emplace_back(config->HeroId, std::move(list));
    }
}

// The pointer leads into _heroesUpgrades, so it must not be kept across a BuildUpgrades call,
// which clears that container.
const std::shared_ptr<HeroUpgradesList>* HeroUpgradesController::Find(const std::string& heroId) const {
    for (const auto& [id, list] : _heroesUpgrades)
        if (id == heroId) return &list;
    return nullptr;
}

std::shared_ptr<Gameplay::HeroData> HeroUpgradesController::GetHeroData(const std::string& heroId) const {
    auto heroes = _heroesController.lock();
    return heroes ? heroes->GetHeroData(heroId) : nullptr;
}

void HeroUpgradesController::LogMissingLevelUpgrade(const std::string& heroId) {
    P::LogError("Can't get HeroLevelUpgrade for heroId: " + heroId);
}

// Without a stats controller the record keeps its change and no live hero is touched.
void HeroUpgradesController::ApplyStats(Gameplay::HeroData& heroData) {
    if (auto stats = _heroStatsController.lock()) stats->ApplyStats(heroData);
}

void HeroUpgradesController::FillHitPoints(Gameplay::HeroData& heroData, float lastHitPoints) {
    if (auto stats = _heroStatsController.lock()) stats->FillHitPoints(heroData, lastHitPoints);
}

void HeroUpgradesController::OnStartGame() {
    for (const auto& [heroId, list] : _heroesUpgrades) {
        auto heroData = GetHeroData(heroId);
        if (!heroData) {
            P::LogError("The roster has no record of the configured hero " + heroId);
            continue;
        }
        // Construct sets the level-1 value, so it has to run before the recorded level is set
        // below; afterwards it would reset the values.
        for (const auto& upgrade : list->HeroLevelUpgrades) upgrade->Construct(*heroData);
        for (const auto& upgrade : list->HeroRankUpgrades) upgrade->Construct(*heroData);
        if (list->LevelUpgrades) {
            // The id comes before SetupLevel, because the OnUpgrade hook uses it to find the
            // record.
            list->LevelUpgrades->Construct(heroId);
            list->LevelUpgrades->SetupLevel(heroData->CommonStats->Level->Value());
        }
        if (list->RankUpgrades) {
            list->RankUpgrades->Construct(heroId);
            list->RankUpgrades->SetupLevel(heroData->CommonStats->Rank->Value());
        }
    }
}

void HeroUpgradesController::SetHeroLevel(const std::string& heroId, int level) {
    if (auto heroData = GetHeroData(heroId)) SetHeroLevel(*heroData, level);
}

void HeroUpgradesController::SetHeroLevel(Gameplay::HeroData& heroData, int level) {
    // Written before the list is looked up, so a hero with no configured upgrades still gets the
    // level, though its stats are not pushed.
    heroData.CommonStats->Level->SetValue(level);
    const auto* list = Find(heroData.Id);
    if (!list) return;
    // The stat upgrades move first, so ApplyStats sends out values of the new level.
    for (const auto& upgrade : (*list)->HeroLevelUpgrades) upgrade->SetupLevel(level);
    ApplyStats(heroData);
}

void HeroUpgradesController::SetRankLevel(const std::string& heroId, int level) {
    if (auto heroData = GetHeroData(heroId)) SetRankLevel(*heroData, level);
}

// Works as SetHeroLevel does, but for the rank-driven upgrades; the level-driven ones keep their
// values.
void HeroUpgradesController::SetRankLevel(Gameplay::HeroData& heroData, int level) {
    heroData.CommonStats->Rank->SetValue(level);
    const auto* list = Find(heroData.Id);
    if (!list) return;
    for (const auto& upgrade : (*list)->HeroRankUpgrades) upgrade->SetupLevel(level);
    ApplyStats(heroData);
}

bool HeroUpgradesController::TryLevelUp(const std::string& heroId) {
    std::shared_ptr<HeroLevelUpgrade> levelUpgrade;
    // This lookup fails silently, unlike TryGetRankUpgrade, so the error is logged here.
    if (!TryGetLevelUpgrade(heroId, levelUpgrade)) {
        P::LogError("Can't LevelUp for heroId: " + heroId);
        return false;
    }
    return TryLevelUp(*levelUpgrade);
}

bool HeroUpgradesController::TryLevelUp(HeroLevelUpgrade& levelUpgrade) {
    // Tested before the price is read, since past the maximum there is no next level to pay for.
    if (levelUpgrade.Level() >= levelUpgrade.MaxLevel()) {
        P::Log("Upgrade is already max leveled");
        return false;
    }
    const int price = levelUpgrade.NextPrice();
    auto heroData = GetHeroData(levelUpgrade.HeroId());
    if (!heroData) return false;
    auto& stats = *heroData->CommonStats;
    // Experience equal to the price is enough: with 130 and a price of 100 the level is bought and
    // 30 remain.
    if (stats.Exp->Value() < price) {
        P::Log("Hero " + levelUpgrade.HeroId() + " doesn't have enough exp to level up");
        return false;
    }
    // Read before LevelUp, as FillHitPoints measures the new maximum against the hit points from
    // before the change.
    const float hitPoints = stats.HitPoints->Value();
    // No refusal follows this line, so experience is taken only when the call returns true.
    stats.Exp->SetValue(stats.Exp->Value() - price);
    levelUpgrade.LevelUp();
    FillHitPoints(*heroData, hitPoints);
    // Saving comes last, so the save holds the spent experience, the new level and the raised hit
    // points together.
    App::SaveSystem::AppSaver::Save();
    return true;
}

bool HeroUpgradesController::TryRankUp(const std::string& heroId) {
    std::shared_ptr<HeroRankUpgrade> rankUpgrade;
    if (!TryGetRankUpgrade(heroId, rankUpgrade)) return false;
    return TryRankUp(*rankUpgrade);
}

// Cards are neither tested nor spent here; reaching the maximum rank or having no record are the
// two reasons to refuse.
bool HeroUpgradesController::TryRankUp(HeroRankUpgrade& rankUpgrade) {
    if (rankUpgrade.Level() >= rankUpgrade.MaxLevel()) {
        P::Log("Upgrade is already max leveled");
        return false;
    }
    auto heroData = GetHeroData(rankUpgrade.HeroId);
    if (!heroData) return false;
    const float hitPoints = heroData->CommonStats->HitPoints->Value();
    rankUpgrade.LevelUp();
    // MinDateTime marks a hero that was never unlocked. The step from rank 0 to 1 stamps the time,
    // and a later step from 1 to 2 finds it set and keeps it.
    if (rankUpgrade.Level() > 0 && heroData->UnlockedTime == Gameplay::HeroData::MinDateTime()) {
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        P::Log(fmt::format("Unlock hero {0} first time = {1}", rankUpgrade.HeroId,
                          Modules::SaveSystem::TimeService::FormatTime(now)));
        heroData->UnlockedTime = now;
    }
    FillHitPoints(*heroData, hitPoints);
    App::SaveSystem::AppSaver::Save();
    return true;
}

// The experience stays even when the level-up is refused, and one call buys at most one level:
// adding 250 to 0 at a price of 100 gives one level and leaves 150. The result tells only whether
// the level rose.
bool HeroUpgradesController::AddHeroExpAndTryLevelUp(const std::string& heroId, int count) {
    if (auto heroData = GetHeroData(heroId)) heroData->CommonStats->Exp->SetValue(heroData->CommonStats->Exp->Value() + count);
    return TryLevelUp(heroId);
}

// The added cards stay on the record whether or not the rank rises.
bool HeroUpgradesController::AddHeroCardsAndTryRankUp(const std::string& heroId, int count) {
    if (auto heroData = GetHeroData(heroId))
        heroData->CommonStats->Cards->SetValue(heroData->CommonStats->Cards->Value() + count);
    return TryRankUp(heroId);
}

// Adds to the record only, with no level-up and no save.
void HeroUpgradesController::AddRomanExp(int exp) {
    if (auto heroData = GetHeroData(Gameplay::HeroesId::Roman))
        heroData->CommonStats->Exp->SetValue(heroData->CommonStats->Exp->Value() + exp);
}

void HeroUpgradesController::AddRomanCards(int cards) {
    if (auto heroData = GetHeroData(Gameplay::HeroesId::Roman))
        heroData->CommonStats->Cards->SetValue(heroData->CommonStats->Cards->Value() + cards);
}

// Opening the character in the dialogs and raising the rank are independent: either happens
// without the other when the configuration, the dialogs or the record is absent.
void HeroUpgradesController::OpenHero(const std::string& heroId) {
    auto heroData = GetHeroData(heroId);
    if (_configService)
        for (const auto& config : _configService->HeroesUpgradeConfigs) {
            if (!config || config->HeroId != heroId) continue;
            auto context = Core::Player::GameContext::Instance();
            std::shared_ptr<CampDialogsController> dialogs;
            if (context && Corvel::Contexts::GameContextAPI::TryGetCampDialogsController(*context, dialogs) && dialogs)
                dialogs->OpenCharacter(config->CharacterName);
            break;
        }
    // Rank 0 is the locked state, so this unlocks the hero at rank 1; opening the hero again
    // leaves the rank alone.
    if (heroData && heroData->CommonStats->Rank->Value() == 0) TryRankUp(heroId);
}

// The output is overwritten in every case and is null on failure, either because the hero has no
// list or because its list has no level upgrade.
bool HeroUpgradesController::TryGetLevelUpgrade(const std::string& heroId,
                                                std::shared_ptr<HeroLevelUpgrade>& levelUpgrade) const {
    const auto* list = Find(heroId);
    levelUpgrade = list ? (*list)->LevelUpgrades : nullptr;
    return levelUpgrade != nullptr;
}

bool HeroUpgradesController::TryGetRankUpgrade(const std::string& heroId,
                                               std::shared_ptr<HeroRankUpgrade>& rankUpgrade) const {
    const auto* list = Find(heroId);
    rankUpgrade = list ? (*list)->RankUpgrades : nullptr;
    if (rankUpgrade) return true;
    P::LogError("Can't get HeroRankUpgrade for heroId: " + heroId);
    return false;
}

// For callers that know the hero is configured: an unknown id throws. The reference points into
// the controller's own container and ends with the next BuildUpgrades.
const std::shared_ptr<HeroUpgradesList>& HeroUpgradesController::GetHeroUpgradesList(const std::string& heroId) const {
    if (const auto* list = Find(heroId)) return *list;
    throw Engine::KeyNotFoundException("The given key '" + heroId + "' was not present in the dictionary.");
}

} // namespace Game::Meta::HeroUpgrades
