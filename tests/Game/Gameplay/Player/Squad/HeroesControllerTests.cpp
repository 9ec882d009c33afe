/*
 * Exercises the heroes controller and the parts around it: roster queries, unlock order, ability
 * cooldowns, spawning, weapon details and the common stats of a record. Most tests fill the
 * controller with hand-made records and query it directly, without spawning anyone. The spawn
 * tests use the fixture's spawner, and the last one loads a squad to see a record applied to a
 * hero. Rules for missing data are checked too: depending on the call, the result is null, false,
 * a logged message or an exception.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Game/Gameplay/Player/Squad/HeroAbilityStats.h"
#include "Game/Gameplay/Player/Squad/HeroCommonStats.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Game/Gameplay/Player/Squad/WeaponData.h"
#include "SquadFixture.h"

using namespace SquadTesting;
using Game::Gameplay::HeroData;
using Game::Gameplay::HeroesId;
using Engine::Vector3;

namespace {

using Ids = std::vector<std::string>;

} // namespace

TEST_F(SquadTest, RosterQueriesFollowSquadIndexesAndRosterOrder)
{
    auto lisa = Record(HeroesId::Lisa, 1);
    auto roman = Record(HeroesId::Roman, 0);
    auto max = Record(HeroesId::Max, -1);
    max->InSquad = true; // in the squad without a place: not listed
    // The third argument is the rank, and rank 0 means locked. The queries below must leave Felix
    // out although he is in the roster.
    auto felix = Record(HeroesId::Felix, -1, 0);
    heroes->AddHeroData(lisa);
    heroes->AddHeroData(roman);
    heroes->AddHeroData(max);
    heroes->AddHeroData(felix);

    // Lisa was added first, but the squad list is sorted by squad index, so Roman with index 0
    // leads.
    EXPECT_EQ(heroes->GetDataSquadHeroes(), (Ids{HeroesId::Roman, HeroesId::Lisa}));
    max->InSquad = false;
    EXPECT_EQ(heroes->GetAvailableToSquadHeroes(), (Ids{HeroesId::Max})); // Felix is locked
    EXPECT_FALSE(heroes->IsHeroUnlocked(HeroesId::Felix));
    EXPECT_FALSE(heroes->IsHeroUnlocked("Nobody"));
    EXPECT_EQ(heroes->GetHeroData("Nobody"), nullptr);

    std::shared_ptr<HeroData> found;
    EXPECT_TRUE(heroes->TryGetHeroData(1, found));
    EXPECT_EQ(found, lisa);
    // The variable still holds Lisa from the lookup before. A failed lookup must overwrite it with
    // null, so a caller never keeps the previous hero by mistake.
    EXPECT_FALSE(heroes->TryGetHeroData(2, found));
    EXPECT_EQ(found, nullptr);

    heroes->DisableAllInSquad();
    EXPECT_TRUE(heroes->GetDataSquadHeroes().empty());
    // The unknown id is skipped but still uses up its position: Max gets index 0 and Roman gets 2.
    // Squad indexes can therefore have gaps, and the list of ids is shorter than the highest index
    // suggests.
    heroes->SetupHeroesInSquad({HeroesId::Max, "Nobody", HeroesId::Roman});
    EXPECT_EQ(heroes->GetDataSquadHeroes(), (Ids{HeroesId::Max, HeroesId::Roman}));
    EXPECT_EQ(roman->SquadIndex, 2); // its list position

    // Two calls in a row show that activating one hero clears the flag of the one before.
    heroes->SetActiveHero(HeroesId::Max);
    heroes->SetActiveHero(HeroesId::Lisa);
    EXPECT_TRUE(lisa->IsActiveHero);
    EXPECT_FALSE(max->IsActiveHero);
}

TEST_F(SquadTest, TheLastUnlockedHeroIsTheLatestUnlockTimeFirstAmongEquals)
{
    // An empty roster has no last unlocked hero, and the result is null.
    EXPECT_EQ(heroes->GetLastUnlockedId(), nullptr);
    using namespace std::chrono;
    auto roman = Record(HeroesId::Roman, 0);
    auto lisa = Record(HeroesId::Lisa, -1);
    auto max = Record(HeroesId::Max, -1);
    auto felix = Record(HeroesId::Felix, -1, 0);
    roman->UnlockedTime = HeroData::MinDateTime();
    lisa->UnlockedTime = sys_days{year{2026} / 3 / 1};
    // Lisa and Max share the same time, so the tie goes to Lisa, who is added first. Felix has the
    // latest time of all but is locked and mustn't win.
    max->UnlockedTime = lisa->UnlockedTime;
    felix->UnlockedTime = sys_days{year{2027} / 1 / 1}; // locked
    for (const auto& record : {roman, lisa, max, felix}) heroes->AddHeroData(record);
    EXPECT_EQ(heroes->GetLastUnlockedId(), lisa);
}

TEST_F(SquadTest, OnlyReserveHeroesThatAreUnlockedCoolDown)
{
    std::vector<std::shared_ptr<HeroData>> records;
    // The three records vary one condition at a time: active and unlocked, in reserve and
    // unlocked, in reserve but locked. The second is the one whose timer may move.
    for (auto [id, rank, active] : {std::tuple{HeroesId::Roman, 1, true}, std::tuple{HeroesId::Lisa, 1, false},
                                    std::tuple{HeroesId::Max, 0, false}}) {
        auto record = Record(id, -1, rank);
        record->IsActiveHero = active;
        record->AbilityStats = std::make_shared<Game::Gameplay::HeroAbilityStats>();
        // The duration of 10 s is far above the 0.75 s that pass in this test, so no timer runs
        // out before it is read.
        record->AbilityStats->ReloadTimer->SetDuration(10.0f);
        record->AbilityStats->ReloadTimer->Start();
        heroes->AddHeroData(record);
        records.push_back(record);
    }
    records.push_back(Record(HeroesId::Felix, -1)); // no ability stats: skipped
    heroes->AddHeroData(records.back());

    // Two uneven updates show that time accumulates: 0.5 + 0.25 = 0.75. These values are exact in
    // binary floating point, which allows the comparison without a tolerance.
    heroes->Update(*context, 0.5f);
    heroes->Update(*context, 0.25f);
    EXPECT_EQ(records[0]->AbilityStats->ReloadTimer->GetTime(), 0.0f); // the active hero's entity ticks it
    EXPECT_EQ(records[1]->AbilityStats->ReloadTimer->GetTime(), 0.75f);
    EXPECT_EQ(records[2]->AbilityStats->ReloadTimer->GetTime(), 0.0f); // locked
}

TEST_F(SquadTest, SetDataLogsAndSpawnsTheSquadWhileAnEmptyRosterSpawnsNobody)
{
    Step();
    heroes->SetData(std::make_shared<Game::Gameplay::HeroesData>());
    // Comparing the whole log shows that an empty roster produces this one message and no
    // complaints about a missing hero.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"HEROES CONTROLLER: Set heroes data and spawn"}));
    EXPECT_EQ(player->Value(), nullptr);
}

TEST_F(SquadTest, SpawnUsesTheSpawnPointOnlyForTheZeroPosition)
{
    Step();
    struct Case {
        Vector3 asked;
        Vector3 expected;
    };
    // The zero vector stands for "no position asked" and is replaced by the fixture's spawn point
    // at 4, 1, 0. An offset as small as 0.001 already counts as a real position, so a hero can't
    // be placed exactly at the origin this way.
    for (const Case& c : {Case{Vector3::Zero(), {4.0f, 1.0f, 0.0f}}, Case{{0.001f, 0.0f, 0.0f}, {0.001f, 0.0f, 0.0f}},
                          Case{{-2.0f, 3.0f, 1.0f}, {-2.0f, 3.0f, 1.0f}}}) {
        auto hero = spawner->Spawn(HeroesId::Lisa, 1, c.asked);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(Position(hero), c.expected);
        // A hero spawned into a reserve slot is fully initialised but switched off, ready for a
        // later hand-over.
        EXPECT_FALSE(IsActive(hero));
        EXPECT_TRUE(hero->Initialized());
    }
    EXPECT_EQ(player->Value(), nullptr); // only slot 0 becomes the player
    auto active = spawner->Spawn(HeroesId::Roman, 0, Vector3::Zero());
    EXPECT_TRUE(IsActive(active));
    EXPECT_EQ(player->Value(), active);
    // An id without a config raises an exception here, unlike the roster queries, which answer
    // with null or false.
    EXPECT_THROW(spawner->Spawn("Nobody", 1, Vector3::Zero()), Engine::KeyNotFoundException);
}

TEST(WeaponDataTest, DetailsAreFiledBySlotAndByIdAndUnknownKeysThrow)
{
    using Game::Gameplay::GunDetailType;
    auto detail = [](std::string id, GunDetailType type) {
        auto data = std::make_shared<Game::Meta::DetailData>();
        data->Id = std::move(id);
        data->DetailType = type;
        return data;
    };
    auto barrel = detail("0Common_0", GunDetailType::Barrel);
    // This detail repeats the id of the first barrel on purpose, to show how the two ways of
    // filing treat a duplicate.
    auto again = detail("0Common_0", GunDetailType::Barrel);
    auto magazine = detail("2Common_0", GunDetailType::Magazine);
    Game::Gameplay::WeaponData weapon;
    weapon.Construct(Game::Gameplay::GunType::AR, {barrel, magazine, again});
    weapon.AddInstalledDetail(GunDetailType::Barrel, "0Common_0");

    EXPECT_EQ(weapon.GunType, Game::Gameplay::GunType::AR);
    // The list for a slot keeps both barrels in the order given, while the lookup by id returns
    // the last one filed under it.
    EXPECT_EQ(weapon.GetDetails(GunDetailType::Barrel), (std::vector<std::shared_ptr<Game::Meta::DetailData>>{barrel, again}));
    EXPECT_EQ(weapon.GetDetail("0Common_0"), again);
    EXPECT_EQ(weapon.InstalledDetails.at(GunDetailType::Barrel), "0Common_0");
    std::shared_ptr<Game::Meta::DetailData> found;
    // For an unknown id the Try variant reports false and GetDetail throws. GetDetails throws as
    // well for a slot type that has no details, instead of returning an empty list.
    EXPECT_FALSE(weapon.TryGetDetail("9Epic_1", found));
    EXPECT_THROW(weapon.GetDetail("9Epic_1"), Engine::KeyNotFoundException);
    EXPECT_THROW(weapon.GetDetails(GunDetailType::Device), Engine::KeyNotFoundException);
}

namespace {

// Builds a maximum health stat that evaluates to the given value. The appended value is what the
// checks measure against: with 100, a record holding 20 hit points has a ratio of 0.2.
std::shared_ptr<Game::Meta::HeroUpgrades::HeroStat> MaxHealth(float value)
{
    using namespace Game::Meta::HeroUpgrades;
    auto stat = std::make_shared<HeroStat>(HeroUpgradeId::MaxHealth, 134, ReactiveStatActionType::Sum);
    stat->Stat()->Append(std::make_shared<Corvel::Elements::ReactiveFloat>(value), ReactiveStatActionType::Sum);
    return stat;
}

} // namespace

TEST_F(SquadTest, HitPointsAreMeasuredAgainstTheMaxHealthStat)
{
    struct Case {
        float hitPoints;
        bool canUseInBattle;
        float ratio;
    };
    // The limit for going into battle is a fifth of the maximum, and the limit itself is allowed:
    // 20 of 100 passes while 19.9 doesn't.
    for (const Case& c : {Case{20.0f, true, 0.2f}, Case{19.9f, false, 0.199f}, Case{100.0f, true, 1.0f}}) {
        Game::Gameplay::HeroCommonStats stats;
        stats.AddStat(MaxHealth(100.0f));
        stats.HitPoints->SetValue(c.hitPoints);
        EXPECT_EQ(stats.CanUseInBattle(), c.canUseInBattle) << c.hitPoints;
        EXPECT_FLOAT_EQ(stats.GetHitPointsRatio(), c.ratio);
        EXPECT_FLOAT_EQ(stats.GetDeltaMaxHp(), 100.0f - c.hitPoints);
        EXPECT_EQ(stats.IsMaxHitPoints(), c.hitPoints >= 100.0f);
    }
    Game::Gameplay::HeroCommonStats stats;
    stats.AddStat(MaxHealth(100.0f));
    stats.HitPoints->SetValue(90.0f);
    // The sum is held within the range from 0 to the maximum: 90 + 30 = 120 becomes 100, and 90 -
    // 120 = -30 becomes 0.
    stats.AddHitPoints(30.0f);
    EXPECT_EQ(stats.HitPoints->Value(), 100.0f);
    stats.HitPoints->SetValue(90.0f);
    stats.AddHitPoints(-120.0f);
    EXPECT_EQ(stats.HitPoints->Value(), 0.0f);
    EXPECT_TRUE(log->Messages().empty());
}

TEST_F(SquadTest, MissingOrRepeatedStatsAreLoggedAndLeaveTheRecordAlone)
{
    using Game::Meta::HeroUpgrades::HeroUpgradeId;
    Game::Gameplay::HeroCommonStats stats;
    stats.HitPoints->SetValue(40.0f);
    // Without a maximum health stat the queries fall back to fixed answers: not full, ratio 0, a
    // missing amount of 1 and not fit for battle. AddHitPoints then leaves the 40 unchanged, since
    // there is no maximum to limit the sum.
    EXPECT_FALSE(stats.IsMaxHitPoints());
    EXPECT_EQ(stats.GetHitPointsRatio(), 0.0f);
    EXPECT_EQ(stats.GetDeltaMaxHp(), 1.0f);
    EXPECT_FALSE(stats.CanUseInBattle());
    stats.AddHitPoints(10.0f);
    EXPECT_EQ(stats.HitPoints->Value(), 40.0f);
    EXPECT_EQ(stats.GetStat(HeroUpgradeId::Speed), nullptr);
    stats.AddStat(MaxHealth(100.0f));
    stats.AddStat(MaxHealth(50.0f));
    // The second stat with the same id is refused, so the record still holds one.
    EXPECT_EQ(stats.Stats.size(), 1u);
    // The five calls that need the maximum leave entries 0 to 4, the lookup of Speed leaves entry
    // 5 and the repeated stat entry 6. Adding the stat for the first time logs nothing.
    ASSERT_EQ(log->Messages().size(), 7u);
    EXPECT_EQ(log->Messages()[0], "Cannot find maxHealth in stats");
    EXPECT_EQ(log->Messages()[5], "You get not exist stat Speed");
    EXPECT_EQ(log->Messages()[6], "You try to add exist hero stat MaxHealth");
}

TEST_F(SquadTest, AHeroJoiningTheSquadGetsItsRecordApplied)
{
    auto stats = spawner->GameObject()->AddComponent<Game::Meta::HeroUpgrades::HeroStatsController>();
    stats->SetHeroesController(heroes);
    stats->SetSquad(squad);
    // The controller gets its stats component before the squad is loaded, because the record has
    // to be applied while the hero joins.
    heroes->SetHeroStatsController(stats);
    auto roman = Record(HeroesId::Roman, 0);
    roman->CommonStats->AddStat(MaxHealth(120.0f));
    roman->CommonStats->HitPoints->SetValue(0.0f); // died last time
    Load({roman});

    auto hero = Slot(0)->Hero;
    EXPECT_EQ(Corvel::Objects::LifeAPI::GetMaxHitPoints(*hero)->Value(), 120.0f);
    // A record saved with 0 hit points brings the hero back with 1 instead of a dead hero, and the
    // same 1 is written to the record so that both sides agree. The maximum is taken over
    // unchanged as 120.
    EXPECT_EQ(Corvel::Objects::LifeAPI::GetHitPoints(*hero)->Value(), 1.0f);
    EXPECT_EQ(roman->CommonStats->HitPoints->Value(), 1.0f);
}
