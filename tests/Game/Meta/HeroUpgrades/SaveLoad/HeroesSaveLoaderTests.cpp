/*
 * Checks that the four heroes get their defaults in a new game and come back with their saved
 * values afterwards. A Scene wires the controllers and configs together and registers them on a
 * context; the loader is handed only the repository, so it depends on that registration. Data goes
 * from the hero records through SaveGame into an in-memory repository, and from there through
 * LoadGame into the heroes of the next Scene. Where the record lacks a hero or an unlock time, the
 * default stays. Upgrade stats are checked only after OnStartGame, which must follow the load.
 */
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Configs/GameConfigService.h"
#include "Game/Gameplay/Player/Squad/GrenadeAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Modules/SaveSystem/IGameRepository.h"
#include "Modules/SaveSystem/Time/TimeService.h"
#include "Support/EngineTest.h"
#include "Support/MemoryRepository.h"

using namespace Game::Meta::HeroUpgrades;
using Corvel::Contexts::HeroesContextAPI;
using Game::Gameplay::GunDetailType;
using Game::Gameplay::GunType;
using Game::Gameplay::HeroData;

namespace {

const std::string ROMAN = "Roman_UpgradesList";
const std::string MAX = "Max_UpgradesList";
const std::string FELIX = "Felix_UpgradesList";
const std::string LISA = "Lisa_UpgradesList";

// Has a save only once a record is written.
struct MemoryRepository : TestSupport::MemoryRepository {
    MemoryRepository() : TestSupport::MemoryRepository(false) {}
};

// Takes one value per level, so the length of the list sets the maximum level: {1, 2, 3} gives 3.
// UseManual has to be on, otherwise lookups would go to the evaluated table and miss these values.
std::shared_ptr<HeroUpgradeConfig> StatConfig(HeroUpgradeId id, ReactiveStatActionType type, std::vector<float> levels) {
    auto config = std::make_shared<HeroUpgradeConfig>();
    config->SetHeroUpgradeId(id);
    config->SetUpgradeStatActionType(type);
    config->SetMaxLevel(static_cast<int>(levels.size()));
    config->UseManual = true;
    // Moved only now, because the maximum level above is taken from the size of this list.
    config->ManualTable()._levels = std::move(levels);
    return config;
}

// Gives all four heroes the same upgrades. Health appears twice, as a Sum by level and as a
// Multiply by rank, so a test can tell from the result whether both the level and the rank were
// picked up.
std::shared_ptr<HeroUpgradeConfigService> Configs() {
    auto service = std::make_shared<HeroUpgradeConfigService>();
    for (const std::string& id : {ROMAN, MAX, FELIX, LISA}) {
        auto config = std::make_shared<HeroUpgradeConfigsList>();
        config->HeroId = id;
        config->LevelUpgradeConfigs = std::make_shared<HeroLevelUpgradeConfig>();
        config->LevelUpgradeConfigs->SetMaxLevel(10);
        config->RankUpgradeConfigs = std::make_shared<HeroRankUpgradeConfig>();
        config->RankUpgradeConfigs->SetMaxLevel(5);
        config->HeroLevelStatsUpgradeConfigs = {
            StatConfig(HeroUpgradeId::MaxHealth, ReactiveStatActionType::Sum, {100, 110, 120, 130, 140, 150})};
        config->HeroRankStatsUpgradeConfigs = {
            StatConfig(HeroUpgradeId::MaxHealth, ReactiveStatActionType::Multiply, {1, 2, 3})};
        service->HeroesUpgradeConfigs.push_back(config);
    }
    return service;
}

// A Common detail config (five steps, damage 10 per level) for every detail the default heroes install.
std::shared_ptr<Game::Gameplay::GameConfigService> DetailConfigs() {
    using namespace Game::Meta;
    auto details = std::make_shared<GunDetailsConfigService>();
    const std::vector<std::pair<std::string, GunType>> families = {{"SG", GunType::ShootGun}, {"SMG", GunType::SWG}, {"AR", GunType::AR}};
    const std::vector<std::pair<std::string, GunDetailType>> slots = {
        {"Barrel", GunDetailType::Barrel}, {"Handle", GunDetailType::Handle}, {"Magazine", GunDetailType::Magazine}, {"Device", GunDetailType::Device}};
    for (const auto& [family, gun] : families)
        for (const auto& [name, slot] : slots) {
            auto config = std::make_shared<DetailConfig>();
            // The tests and the default heroes refer to details by this exact text, for example
            // SG_Barrel_0Common_0, so the prefix, slot name and suffix must stay in step with
            // them.
            config->Id = family + "_" + name + "_0Common_0";
            config->GunType = gun;
            config->DetailType = slot;
            config->DetailUpgradeTable.UpgradeConditions.resize(5);
            auto damage = std::make_shared<DetailUpgradeConfig>(20, 25, ReactiveStatActionType::Sum);
            damage->UseManual = true;
            damage->SetMaxLevel(5);
            damage->ManualTable()._levels = {10, 20, 30, 40, 50};
            config->DetailUpgradeConfigs = {damage};
            details->DetailsConfigs[config->Id] = config;
        }
    auto holder = std::make_shared<Game::Gameplay::GameConfigService>();
    holder->GunDetailsConfigService = details;
    return holder;
}

// Holds one complete set of controllers on a single object. The order of the constructor matters:
// the upgrades controller receives its partners and configs before BuildUpgrades, and is put on
// the context only once its upgrades are built.
class Scene {
public:
    Scene() {
        auto object = Engine::GameObject::Create("Heroes");
        context = object->AddComponent<Game::Core::Player::GameContext>();
        Corvel::Contexts::GameContextAPI::AddGameConfigService(*context, DetailConfigs());
        heroes = object->AddComponent<Game::Gameplay::HeroesController>();
        auto stats = object->AddComponent<HeroStatsController>();
        stats->SetHeroesController(heroes);
        controller = object->AddComponent<HeroUpgradesController>();
        controller->SetHeroesController(heroes);
        controller->SetHeroStatsController(stats);
        controller->SetConfigService(Configs());
        controller->BuildUpgrades();
        HeroesContextAPI::AddHeroUpgradesController(*context, controller);
        HeroesContextAPI::AddHeroesController(*context, heroes);
        object_ = object;
    }
    // Destroys the object at once rather than at the end of a frame, so a test can open a second
    // scene without the first still being alive.
    ~Scene() { Engine::DestroyImmediate(object_); }

    std::shared_ptr<HeroData> Hero(const std::string& id) const { return heroes->GetHeroData(id); }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<HeroUpgradesController> controller;

private:
    std::shared_ptr<Engine::GameObject> object_;
};

class HeroesSave : public EngineTesting::EngineTest {
protected:
    // Reads the record straight from the repository, so what was written can be checked apart from
    // what the loader makes of it.
    HeroesSaveData Saved() { return repository.GetData<HeroesSaveData>(); }

    // The repository belongs to the fixture and outlives a Scene in an inner block, which is how
    // one scene's save reaches the next.
    MemoryRepository repository;
    HeroesSaveLoader loader;
};

TEST_F(HeroesSave, ANewGameHasTheDefaultRoster) {
    Scene scene;
    // Nothing has been written yet, so the repository reports no save and the heroes come from the
    // defaults.
    loader.LoadGame(repository);
    EXPECT_TRUE(log->Contains("HeroesSaveLoader start"));
    EXPECT_TRUE(log->Contains("HeroesSaveLoader end"));

    const auto& roster = scene.heroes->HeroesData()->Data;
    ASSERT_EQ(roster.size(), 4u);
    const std::vector<std::string> ids = {ROMAN, MAX, FELIX, LISA};
    const std::vector<GunType> guns = {GunType::ShootGun, GunType::SWG, GunType::AR, GunType::SWG};
    // Only the first hero starts unlocked. For the others, rank 0, squad index -1 and the minimum
    // unlock time belong together as the signs of a locked hero.
    for (size_t i = 0; i < roster.size(); ++i) {
        const HeroData& hero = *roster[i];
        SCOPED_TRACE(hero.Id);
        EXPECT_EQ(hero.Id, ids[i]);
        EXPECT_EQ(hero.CommonStats->Rank->Value(), i == 0 ? 1 : 0);
        EXPECT_EQ(hero.InSquad, i == 0);
        EXPECT_EQ(hero.SquadIndex, i == 0 ? 0 : -1);
        EXPECT_FLOAT_EQ(hero.CommonStats->HitPoints->Value(), 100.0f);
        EXPECT_EQ(hero.CommonStats->Level->Value(), 1);
        EXPECT_EQ(hero.CommonStats->Exp->Value(), 0);
        EXPECT_EQ(hero.CommonStats->Cards->Value(), 0);
        EXPECT_FALSE(hero.CommonStats->IsHealing);
        EXPECT_EQ(hero.CommonStats->Stats.size(), 12u);
        EXPECT_EQ(hero.WeaponData->GunType, guns[i]);
        EXPECT_EQ(hero.WeaponData->InstalledDetails.size(), 4u);
        EXPECT_EQ(hero.UnlockedTime == HeroData::MinDateTime(), i != 0);
        // The cast gives null for another kind of ability record as well as for none, so this only
        // says that Roman alone has the grenade one.
        EXPECT_EQ(std::dynamic_pointer_cast<Game::Gameplay::GrenadeAbilityStats>(hero.AbilityStats) != nullptr, i == 0);
    }
    const auto& roman = roster[0]->WeaponData->InstalledDetails;
    EXPECT_EQ(roman.at(GunDetailType::Handle), "SG_Handle_0Common_0");
    EXPECT_EQ(roman.at(GunDetailType::Barrel), "SG_Barrel_0Common_0");
    EXPECT_EQ(roman.at(GunDetailType::Device), "SG_Device_0Common_0");
    EXPECT_EQ(roman.at(GunDetailType::Magazine), "SG_Magazine_0Common_0");
    EXPECT_EQ(roster[2]->WeaponData->InstalledDetails.at(GunDetailType::Barrel), "AR_Barrel_0Common_0");

    // The stats feed the entity keys of their table.
    const auto& stats = roster[0]->CommonStats->Stats;
    // These checks depend on the order of the list: Speed first, MaxHealth second and HealPercent
    // last of the twelve.
    EXPECT_EQ(stats[0]->ValueId(), HeroUpgradeId::Speed);
    EXPECT_EQ(stats[0]->EntityValueId(), 3);
    EXPECT_EQ(stats[1]->ValueId(), HeroUpgradeId::MaxHealth);
    EXPECT_EQ(stats[1]->EntityValueId(), 134);
    EXPECT_EQ(stats[11]->ValueId(), HeroUpgradeId::HealPercent);
    EXPECT_EQ(stats[11]->EntityValueId(), 259);
}

TEST_F(HeroesSave, SavedValuesComeBackAndStatsFollowLevelAndRank) {
    {
        // The inner block ends this scene before the next one is built, so the second load starts
        // with fresh heroes and the changed values can't simply linger in memory.
        Scene scene;
        loader.LoadGame(repository);
        auto max = scene.Hero(MAX);
        // A rank above 0 makes Max an unlocked hero. At rank 0 the loader would drop the squad
        // flag and index set below.
        max->CommonStats->Rank->SetValue(2);
        max->CommonStats->Level->SetValue(5);
        max->CommonStats->Exp->SetValue(37);
        max->CommonStats->Cards->SetValue(3);
        max->CommonStats->HitPoints->SetValue(55.5f);
        max->CommonStats->IsHealing = true;
        max->InSquad = true;
        max->SquadIndex = 1;
        // One detail is raised and the others stay at level 1, so the second scene can tell a
        // restored level (40 damage) from an untouched one (10 damage).
        max->WeaponData->GetDetail("SMG_Barrel_0Common_0")->Level->SetValue(4);
        loader.SaveGame(repository);
    }
    const HeroesSaveData saved = Saved();
    ASSERT_EQ(saved.DataList.size(), 4u);
    // Records are saved in roster order, so index 1 is Max.
    EXPECT_EQ(saved.DataList[1].HeroID, MAX);
    EXPECT_EQ(saved.DataList[1].WeaponSaveData.InstalledGunDetails.size(), 4u);

    Scene scene;
    loader.LoadGame(repository);
    auto max = scene.Hero(MAX);
    EXPECT_EQ(max->CommonStats->Rank->Value(), 2);
    EXPECT_EQ(max->CommonStats->Level->Value(), 5);
    EXPECT_EQ(max->CommonStats->Exp->Value(), 37);
    EXPECT_EQ(max->CommonStats->Cards->Value(), 3);
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 55.5f);
    EXPECT_TRUE(max->CommonStats->IsHealing);
    EXPECT_TRUE(max->InSquad);
    EXPECT_EQ(max->SquadIndex, 1);
    const auto barrel = max->WeaponData->GetDetail("SMG_Barrel_0Common_0");
    EXPECT_EQ(barrel->Level->Value(), 4);
    EXPECT_EQ(barrel->DetailStats[0]->Variable->Value(), 40.0f); // the saved level reached the stat
    EXPECT_EQ(max->WeaponData->GetDetail("SMG_Handle_0Common_0")->DetailStats[0]->Variable->Value(), 10.0f);

    // Runs after the load so that the upgrades take up the restored level and rank. The fifth
    // level value is 140 and the second rank factor is 2, so MaxHealth reads 280.
    scene.controller->OnStartGame();
    EXPECT_FLOAT_EQ(max->CommonStats->GetStat(HeroUpgradeId::MaxHealth)->Stat()->Value(), 140.0f * 2.0f);
}

TEST_F(HeroesSave, LockedSquadFlagsMissingHeroesAndUnknownIds) {
    HeroesSaveData data;
    HeroSaveData felix;
    felix.HeroID = FELIX;
    // Rank 0 means locked and wins over the squad fields saved beside it: InSquad and SquadIndex 2
    // are dropped on load, while the hit points and the installed details are still taken.
    felix.Rank = 0;
    felix.Level = 1;
    felix.InSquad = true;
    felix.SquadIndex = 2;
    felix.HitPoints = 80;
    felix.WeaponSaveData.InstalledGunDetails = {{"AR_Barrel_Other", GunDetailType::Barrel, 9}};
    HeroSaveData stranger;
    // No config has this id, so the record must be passed over without adding a hero.
    stranger.HeroID = "Nobody";
    stranger.Rank = 3;
    data.DataList = {felix, stranger};
    repository.SetData(data);

    Scene scene;
    loader.LoadGame(repository);
    // Still four: the unknown id adds none, and heroes without a record are filled in.
    ASSERT_EQ(scene.heroes->HeroesData()->Data.size(), 4u);
    auto loaded = scene.Hero(FELIX);
    EXPECT_FALSE(loaded->InSquad);
    EXPECT_EQ(loaded->SquadIndex, -1);
    EXPECT_FLOAT_EQ(loaded->CommonStats->HitPoints->Value(), 80.0f);
    // The installed id is taken over as saved, even though DetailConfigs builds no detail of that
    // name.
    EXPECT_EQ(loaded->WeaponData->InstalledDetails.at(GunDetailType::Barrel), "AR_Barrel_Other");
    // Roman and Lisa are not in the record: their defaults.
    EXPECT_EQ(scene.Hero(ROMAN)->CommonStats->Rank->Value(), 1);
    EXPECT_EQ(scene.Hero(ROMAN)->SquadIndex, 0);
    EXPECT_FLOAT_EQ(scene.Hero(LISA)->CommonStats->HitPoints->Value(), 100.0f);
    EXPECT_EQ(scene.heroes->GetHeroData("Nobody"), nullptr);
}

TEST_F(HeroesSave, UnlockTimesSurviveTheSaveSoTheLastUnlockedHeroStaysLast) {
    {
        Scene scene;
        loader.LoadGame(repository);
        scene.controller->OnStartGame();
        // Lisa starts at rank 0, so this first rank-up is what unlocks her. The test stops here if
        // it fails, since the rest relies on two unlocked heroes.
        ASSERT_TRUE(scene.controller->TryRankUp(LISA));
        // Unlocked an hour after Roman, whatever the clock says now.
        scene.Hero(LISA)->UnlockedTime = scene.Hero(ROMAN)->UnlockedTime + std::chrono::hours(1);
        loader.SaveGame(repository);
    }
    const HeroesSaveData saved = Saved();
    // Index 0 is Roman and index 3 is Lisa. Both times must be present before going on, because
    // the saved text is dereferenced below.
    ASSERT_TRUE(saved.DataList[0].UnlockedTime && saved.DataList[3].UnlockedTime);
    // Only the length is compared, against a sample of the layout, because the digits depend on
    // the clock at the time of the run.
    EXPECT_EQ(saved.DataList[3].UnlockedTime->size(), std::string("12/18/2026 08:00:00").size());
    EXPECT_FALSE(saved.DataList[1].UnlockedTime); // Max is still locked

    Scene scene;
    loader.LoadGame(repository);
    EXPECT_EQ(scene.heroes->GetLastUnlockedId()->Id, LISA);
    // Both sides are compared as formatted text, so fractions of a second that the text doesn't
    // hold can't make the check fail.
    EXPECT_EQ(Modules::SaveSystem::TimeService::FormatTime(scene.Hero(LISA)->UnlockedTime), *saved.DataList[3].UnlockedTime);
}

TEST_F(HeroesSave, ARecordWithoutUnlockTimesOrWithAGoneDetailKeepsTheDefaults) {
    HeroesSaveData data;
    HeroSaveData roman;
    roman.HeroID = ROMAN;
    roman.Rank = 1;
    roman.Level = 1;
    // This list carries the levels of owned details, unlike InstalledGunDetails. The id is not
    // among Roman's details, so there is nothing to put level 3 on. The record also leaves
    // UnlockedTime unset.
    roman.WeaponSaveData.AllDetails = {{"SG_Barrel_Removed", GunDetailType::Barrel, 3}};
    data.DataList = {roman};
    repository.SetData(data);

    Scene scene;
    loader.LoadGame(repository);
    // With no saved time Roman keeps his default one. Were it reset to the minimum, he would look
    // like a locked hero.
    EXPECT_NE(scene.Hero(ROMAN)->UnlockedTime, HeroData::MinDateTime());
    EXPECT_EQ(scene.heroes->GetLastUnlockedId()->Id, ROMAN);
    // A detail that is gone costs only its own saved level: the load warns and carries on.
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "Hero Roman_UpgradesList has no detail SG_Barrel_Removed: its saved level is skipped"));
}

TEST_F(HeroesSave, WithoutTheControllerNothingLoads) {
    // No Scene is created here, so no controller is registered. The load has to end with a warning
    // rather than fail.
    loader.LoadGame(repository);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "TService not initialized yet — skipping load data."));
}

} // namespace
