/*
 * Turns the hero roster into save records and back. Loading does not build heroes from the save:
 * it makes the default roster, creates its detail records, lays the saved values over the heroes
 * whose ids match and hands the result to the heroes controller. The default setup hands over the
 * same roster without that overlay. Saving walks the controller's live roster and copies each
 * hero's values, so a new saved field needs a place in the record, its registration and both
 * directions.
 */
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"

#include <chrono>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Squad/GrenadeAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/Squad/HeroesData.h"
#include "Game/Gameplay/Player/Squad/HeroesId.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/Camp/CampBuildings/Armory/GunDetailsApplier.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveInstaller.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/Time/TimeService.h"

namespace Game::Meta::HeroUpgrades {

using Gameplay::GunDetailType;
using Gameplay::GunType;
using Gameplay::HeroData;

// Names are given as strings apart from the members, here and in the registrations below, so
// renaming a member in code need not change the name it is registered under.
static const Engine::TypeRegistration<HeroDetailSaveData> s_detail{"Game::Meta::HeroUpgrades::HeroDetailSaveData", [](auto type) {
    type.Field("Id", &HeroDetailSaveData::Id);
    type.Field("GunDetailType", &HeroDetailSaveData::GunDetailType);
    type.Field("Level", &HeroDetailSaveData::Level);
}};
static const Engine::TypeRegistration<WeaponSaveData> s_weapon{"Game::Meta::HeroUpgrades::WeaponSaveData", [](auto type) {
    type.Field("AllDetails", &WeaponSaveData::AllDetails);
    type.Field("InstalledGunDetails", &WeaponSaveData::InstalledGunDetails);
}};
static const Engine::TypeRegistration<HeroSaveData> s_hero{"Game::Meta::HeroUpgrades::HeroSaveData", [](auto type) {
    type.Field("HeroID", &HeroSaveData::HeroID);
    type.Field("InSquad", &HeroSaveData::InSquad);
    type.Field("SquadIndex", &HeroSaveData::SquadIndex);
    type.Field("Level", &HeroSaveData::Level);
    type.Field("Exp", &HeroSaveData::Exp);
    type.Field("Rank", &HeroSaveData::Rank);
    type.Field("Cards", &HeroSaveData::Cards);
    type.Field("HitPoints", &HeroSaveData::HitPoints);
    type.Field("IsHealing", &HeroSaveData::IsHealing);
    type.Field("WeaponSaveData", &HeroSaveData::WeaponSaveData);
    type.Field("UnlockedTime", &HeroSaveData::UnlockedTime);
}};
static const Engine::TypeRegistration<HeroesSaveData> s_heroes{"Game::Meta::HeroUpgrades::HeroesSaveData", [](auto type) {
    type.Field("DataList", &HeroesSaveData::DataList);
}};
static const Engine::TypeRegistration<HeroesSaveInstaller> s_installer{"Game::Meta::HeroUpgrades::HeroesSaveInstaller"};

namespace {

// One hero of the starting roster. Rank 0 means locked and goes with no squad place and index -1;
// grenade picks the type of the ability stats; details are the gun parts installed from the start.
struct DefaultHero {
    const char* id;
    bool inSquad;
    int squadIndex;
    int rank;
    bool grenade;
    GunType gunType;
    std::vector<std::pair<GunDetailType, const char*>> details;
};

// Built once, on the first call. Loading a save starts from this table too, so a hero added here
// also appears for players with an older save, while the saved record of a hero removed from here
// is ignored.
const std::vector<DefaultHero>& DefaultRoster() {
    static const std::vector<DefaultHero> roster = {
        {Gameplay::HeroesId::Roman, true, 0, 1, true, GunType::ShootGun,
         {{GunDetailType::Handle, "SG_Handle_0Common_0"},
          {GunDetailType::Barrel, "SG_Barrel_0Common_0"},
          {GunDetailType::Device, "SG_Device_0Common_0"},
          {GunDetailType::Magazine, "SG_Magazine_0Common_0"}}},
        {Gameplay::HeroesId::Max, false, -1, 0, false, GunType::SWG,
         {{GunDetailType::Handle, "SMG_Handle_0Common_0"},
          {GunDetailType::Barrel, "SMG_Barrel_0Common_0"},
          {GunDetailType::Device, "SMG_Device_0Common_0"},
          {GunDetailType::Magazine, "SMG_Magazine_0Common_0"}}},
        {Gameplay::HeroesId::Felix, false, -1, 0, false, GunType::AR,
         {{GunDetailType::Barrel, "AR_Barrel_0Common_0"},
          {GunDetailType::Device, "AR_Device_0Common_0"},
          {GunDetailType::Handle, "AR_Handle_0Common_0"},
          {GunDetailType::Magazine, "AR_Magazine_0Common_0"}}},
        {Gameplay::HeroesId::Lisa, false, -1, 0, false, GunType::SWG,
         {{GunDetailType::Handle, "SMG_Handle_0Common_0"},
          {GunDetailType::Barrel, "SMG_Barrel_0Common_0"},
          {GunDetailType::Device, "SMG_Device_0Common_0"},
          {GunDetailType::Magazine, "SMG_Magazine_0Common_0"}}},
    };
    return roster;
}

// Also what a hero starts from when the save has no record of it.
constexpr float DEFAULT_HIT_POINTS = 100.0f;

// Gives null for an unknown id, which is how SetupData recognises a saved hero that is no longer
// in the roster.
std::shared_ptr<HeroData> FindHero(const Gameplay::HeroesData& roster, const std::string& id) {
    for (const auto& hero : roster.Data)
        if (hero && hero->Id == id) return hero;
    return nullptr;
}

int DetailLevel(const Gameplay::WeaponData& weapon, const std::string& id) {
    std::shared_ptr<DetailData> detail;
    // A detail without a record (its configuration was removed) reads as a new one.
    if (!weapon.TryGetDetail(id, detail) || !detail) return 1;
    return detail->Level->Value();
}

} // namespace

// Gives the hero one summing stat per upgrade id, each paired with its key from the Core, Life or
// Ability API. It does not look for stats already there; SetupDefaultData calls it once for each
// new hero.
void HeroesSaveLoader::InitHeroStats(HeroData& heroData) {
    using Corvel::Objects::AbilitiyAPI;
    using Corvel::Objects::CoreAPI;
    using Corvel::Objects::LifeAPI;
    static const std::pair<HeroUpgradeId, int> stats[] = {
        {HeroUpgradeId::Speed, CoreAPI::MaxSpeed},
        {HeroUpgradeId::MaxHealth, LifeAPI::MaxHitPoints},
        {HeroUpgradeId::AbilityCooldown, AbilitiyAPI::AbilityReloadTime},
        {HeroUpgradeId::GrenadeDamage, AbilitiyAPI::GrenadeDamage},
        {HeroUpgradeId::AbilityRadius, AbilitiyAPI::AbilityRadius},
        {HeroUpgradeId::MolotovDamage, AbilitiyAPI::MolotovDamage},
        {HeroUpgradeId::MolotovDuration, AbilitiyAPI::MolotovDuration},
        {HeroUpgradeId::BurnDamage, AbilitiyAPI::BurnDamage},
        {HeroUpgradeId::BurnDuration, AbilitiyAPI::BurnDuration},
        {HeroUpgradeId::ElectricDamage, AbilitiyAPI::ElectricDamage},
        {HeroUpgradeId::AbilityDuration, AbilitiyAPI::AbilityDuration},
        {HeroUpgradeId::HealPercent, LifeAPI::HealPercent},
    };
    for (const auto& [id, key] : stats)
        heroData.CommonStats->AddStat(std::make_shared<HeroStat>(id, key, ReactiveStatActionType::Sum));
}

// Makes new hero objects on each call, so changes to the result do not reach the static table or
// an earlier roster. The result is not published: the callers create the detail records and pass
// it to the heroes controller.
std::shared_ptr<Gameplay::HeroesData> HeroesSaveLoader::SetupDefaultData(HeroUpgradesController&) {
    auto roster = std::make_shared<Gameplay::HeroesData>();
    for (const DefaultHero& entry : DefaultRoster()) {
        auto hero = std::make_shared<HeroData>();
        hero->Id = entry.id;
        hero->InSquad = entry.inSquad;
        hero->SquadIndex = entry.squadIndex;
        hero->IsActiveHero = false;
        hero->CommonStats->Rank->SetValue(entry.rank);
        hero->CommonStats->HitPoints->SetValue(DEFAULT_HIT_POINTS);
        // Cut to whole seconds, as fine as the saved text form goes, so the time is the same after
        // saving and loading. A locked hero is given no time here.
        if (entry.rank > 0)
            hero->UnlockedTime = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        if (entry.grenade)
            hero->AbilityStats = std::make_shared<Gameplay::GrenadeAbilityStats>();
        else
            hero->AbilityStats = std::make_shared<Gameplay::HeroAbilityStats>();
        // Has to exist before the starting details are installed into it below.
        hero->WeaponData = std::make_shared<Gameplay::WeaponData>();
        hero->WeaponData->GunType = entry.gunType;
        InitHeroStats(*hero);
        for (const auto& [slot, id] : entry.details) hero->WeaponData->AddInstalledDetail(slot, id);
        roster->Data.push_back(std::move(hero));
    }
    return roster;
}

void HeroesSaveLoader::SetupByDefault(HeroUpgradesController& controller) {
    auto roster = SetupDefaultData(controller);
    // Done before SetData, so the heroes controller receives a roster that already has its detail
    // records.
    GunDetailsApplier::CreateDetailData(*roster);
    if (auto heroes = controller.HeroesController()) heroes->SetData(roster);
}

// A hero without a saved record keeps its defaults, and a record whose id is not in the roster is
// dropped. An empty save therefore gives the same roster as SetupByDefault.
void HeroesSaveLoader::SetupData(HeroUpgradesController& controller, const HeroesSaveData& data) {
    auto roster = SetupDefaultData(controller);
    // Must come before the loop, because a saved detail level is written only into a record that
    // already exists.
    GunDetailsApplier::CreateDetailData(*roster);
    for (const HeroSaveData& saved : data.DataList) {
        auto hero = FindHero(*roster, saved.HeroID);
        if (!hero) continue;
        auto& stats = *hero->CommonStats;
        stats.Exp->SetValue(saved.Exp);
        stats.Cards->SetValue(saved.Cards);
        stats.HitPoints->SetValue(saved.HitPoints);
        stats.IsHealing = saved.IsHealing;
        controller.SetHeroLevel(*hero, saved.Level);
        controller.SetRankLevel(*hero, saved.Rank);
        // Asked after the rank is restored, since the rank is what unlocks a hero. Felix starts at
        // rank 0, so with a saved rank of 2 an earlier test would see him as locked and drop his
        // squad place.
        if (hero->IsUnlocked()) {
            hero->InSquad = saved.InSquad;
            hero->SquadIndex = saved.SquadIndex;
        } else {
            // The saved index is not read either, so a locked hero cannot take a squad slot from
            // the save.
            hero->InSquad = false;
        }
        // Comes after the rank, so a saved time has the last word. An absent or unreadable one
        // leaves the hero's time as it stands.
        if (saved.UnlockedTime)
            if (const auto unlocked = Modules::SaveSystem::TimeService::ParseTime(*saved.UnlockedTime)) hero->UnlockedTime = *unlocked;
        auto& weapon = *hero->WeaponData;
        // Matched by id alone; the saved slot is not used here. A detail without a record costs
        // just its own level, and the rest still load.
        for (const HeroDetailSaveData& detail : saved.WeaponSaveData.AllDetails) {
            std::shared_ptr<DetailData> record;
            if (weapon.TryGetDetail(detail.Id, record) && record)
                record->SetLevel(detail.Level);
            else
                P::LogWarning(fmt::format("Hero {0} has no detail {1}: its saved level is skipped", saved.HeroID, detail.Id));
        }
        // Takes the slot and the id; the level stored with an installed detail is a duplicate of
        // the one in AllDetails, which the loop above has restored.
        for (const HeroDetailSaveData& detail : saved.WeaponSaveData.InstalledGunDetails)
            weapon.AddInstalledDetail(detail.GunDetailType, detail.Id);
    }
    // Handed over last, once the saved values are in place, so the heroes controller does not
    // receive a half-restored roster.
    if (auto heroes = controller.HeroesController()) heroes->SetData(roster);
}

// Without a heroes controller the result is an empty list, which SetupData would read back as a
// wholly default roster. Null entries in the roster are left out.
HeroesSaveData HeroesSaveLoader::ConvertToData(HeroUpgradesController& controller) {
    HeroesSaveData data;
    auto heroes = controller.HeroesController();
    if (!heroes) return data;
    for (const auto& hero : heroes->HeroesData()->Data) {
        if (!hero) continue;
        const auto& stats = *hero->CommonStats;
        HeroSaveData saved;
        saved.HeroID = hero->Id;
        saved.InSquad = hero->InSquad;
        saved.SquadIndex = hero->SquadIndex;
        saved.Level = stats.Level->Value();
        saved.Exp = stats.Exp->Value();
        saved.Rank = stats.Rank->Value();
        saved.Cards = stats.Cards->Value();
        saved.HitPoints = stats.HitPoints->Value();
        saved.IsHealing = stats.IsHealing;
        // The minimum time marks a hero that was never unlocked. Leaving the field empty then
        // keeps that placeholder date out of the save.
        if (hero->UnlockedTime != HeroData::MinDateTime())
            saved.UnlockedTime = Modules::SaveSystem::TimeService::FormatTime(hero->UnlockedTime);
        const auto& weapon = *hero->WeaponData;
        // An installed detail is known by slot and id, so its level is looked up in the weapon's
        // records and falls back to 1.
        for (const auto& [slot, id] : weapon.InstalledDetails)
            saved.WeaponSaveData.InstalledGunDetails.push_back({id, slot, DetailLevel(weapon, id)});
        // A detail whose record is null is not written, as it has neither a slot nor a level to
        // store.
        for (const auto& [id, detail] : weapon.AllDetails)
            if (detail) saved.WeaponSaveData.AllDetails.push_back({id, detail->DetailType, detail->Level->Value()});
        data.DataList.push_back(std::move(saved));
    }
    return data;
}

// Null without a game context, and also when the lookup leaves the pointer unset, so callers must
// be ready for null.
std::shared_ptr<HeroUpgradesController> HeroesSaveLoader::GetService() {
    auto context = Core::Player::GameContext::Instance();
    if (!context) return nullptr;
    std::shared_ptr<HeroUpgradesController> controller;
    Corvel::Contexts::HeroesContextAPI::TryGetHeroUpgradesController(*context, controller);
    return controller;
}

} // namespace Game::Meta::HeroUpgrades
