/*
 * Answers two kinds of question about gun details: what a detail's stats are at a level, and what
 * total a set of details gives for damage or charging time. The read-outs come from configuration,
 * with the hero's own detail supplying only the level, while the totals come from the stat
 * variables of the details passed in. GetValue turns one read-out entry into display text.
 */
#include <cmath>

#include <fmt/format.h>

#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/WeaponData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailData.h"
#include "Game/Meta/Camp/CampBuildings/Armory/DetailStatsInfoUseCases.h"
#include "Game/Meta/Camp/CampBuildings/Armory/WeaponStatValueUseCases.h"
#include "Game/Meta/HeroUpgrades/UI/Scripts/ScreenParts.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"

namespace Game::Meta {

using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::WeaponAPI;

namespace {

// A missing controller, hero or weapon data leaves the result null, so callers have one pointer to
// test.
std::shared_ptr<DetailData> HeroDetail(const std::string& heroId, const std::string& detailId) {
    auto heroes = ScreenParts::FromGameContext(&HeroesContextAPI::TryGetHeroesController);
    Gameplay::HeroesController::HeroDataPtr hero;
    std::shared_ptr<DetailData> detail;
    if (heroes && heroes->TryGetHeroData(heroId, hero) && hero->WeaponData) hero->WeaponData->TryGetDetail(detailId, detail);
    return detail;
}

// The detail's stat of that entity key joins the total with its own group.
float Total(const WeaponStatValueUseCases::Details& details, int valueId) {
    ReactiveFloatStat stat;
    for (const auto& detail : details) {
        if (!detail) continue;
        for (const auto& entry : detail->DetailStats)
            if (entry && entry->ValueId() == valueId) {
                stat.Append(entry->Variable, entry->ActionType);
                // At most one stat per detail counts towards the total: the first with this key.
                break;
            }
    }
    return stat.Value();
}

// One decimal, cut towards minus infinity, printed in the shortest form.
float CutToTenths(float value) { return static_cast<float>(static_cast<int>(std::floor(value * 10.0f))) / 10.0f; }

} // namespace

DetailStatsInfoUseCases::StatsInfo DetailStatsInfoUseCases::GetDetailStatsInfo(const std::string& detailId, int level) {
    auto configService = ScreenParts::FromGameContext(&GameContextAPI::TryGetGameConfigService);
    std::shared_ptr<DetailConfig> config;
    // No result means that no config was found; a config without stats gives an empty list
    // instead.
    if (!configService || !configService->GunDetailsConfigService ||
        !configService->GunDetailsConfigService->TryGetConfig(detailId, config) || !config)
        return std::nullopt;
    std::vector<Gameplay::DetailStatInfo> infos;
    infos.reserve(config->DetailUpgradeConfigs.size());
    for (const auto& stat : config->DetailUpgradeConfigs) {
        if (!stat) continue;
        // Hidden stats stay in the list with their flag, so leaving them out is up to the reader
        // of the list. The values fill DetailStatInfo by position and must follow its field order.
        infos.push_back({GetName(stat->ValueId), stat->GetValue(level), stat->Hide, stat->HavePrefix, stat->Postfix, stat->IsPercentage,
                         stat->IsNegativeProgression, stat->Description});
    }
    return infos;
}

DetailStatsInfoUseCases::StatsInfo DetailStatsInfoUseCases::GetCurrentDetailLevelStats(const std::string& heroId, const std::string& detailId) {
    auto detail = HeroDetail(heroId, detailId);
    if (!detail) return std::nullopt;
    return GetDetailStatsInfo(detailId, detail->Level->Value());
}

DetailStatsInfoUseCases::StatsInfo DetailStatsInfoUseCases::GetNextDetailLevelStats(const std::string& heroId, const std::string& detailId) {
    auto detail = HeroDetail(heroId, detailId);
    if (!detail) return std::nullopt;
    // Level 4 asks for level 5. MaxLevel is not consulted, so a caller that needs to know whether
    // a next level exists has to check that itself.
    return GetDetailStatsInfo(detailId, detail->Level->Value() + 1);
}

// A key without a case gets a plain text rather than a name key, so a new stat needs its own case
// here.
std::string DetailStatsInfoUseCases::GetName(int value) {
    switch (value) {
    case CoreAPI::Damage: return "UI.Gun_Damage";
    case WeaponAPI::MaxPatronMagazineCount: return "UI.Gun_AmmoCapacity";
    case WeaponAPI::ChargingTime: return "UI.Gun_FireRate";
    case WeaponAPI::ShootAngle: return "UI.Gun_Accuracy";
    case WeaponAPI::Balance: return "UI.Gun_Balance";
    case WeaponAPI::DetailWeight: return "UI.Gun_Weight";
    default: return "No name stat";
    }
}

std::string WeaponStatValueUseCases::GetValue(const Gameplay::DetailStatInfo& info) {
    std::string text;
    bool negative = false;
    if (info.IsPercentageValue) {
        // The value is a multiplier, shown as its distance from 1: 1.125 gives 12.5 and 0.875
        // gives -12.5.
        const float t = CutToTenths(info.Value * 100.0f - 100.0f);
        // The sign is dropped from the text and kept in negative, so without HavePrefix both
        // examples read 12.5%.
        text = fmt::format("{}%", std::fabs(t));
        negative = t < 0.0f;
    } else {
        const float t = CutToTenths(info.Value);
        text = fmt::format("{}", t);
        negative = info.Value < 0.0f;
    }
    // IsNegativeProgression swaps the signs: the multiplier 0.875 gets a minus without the flag
    // and a plus with it.
    if (info.HavePrefix) text = ((negative != info.IsNegativeProgression) ? "-" : "+") + text;
    return text + info.Postfix;
}

float WeaponStatValueUseCases::CalculateDamage(const Details& details) { return Total(details, CoreAPI::Damage); }

// Charging time is the same key that GetName labels as fire rate.
float WeaponStatValueUseCases::CalculateChargingPeriod(const Details& details) { return Total(details, WeaponAPI::ChargingTime); }

} // namespace Game::Meta
