/*
 * Checks the two directions between a hero's saved record and the living hero in the squad: stats
 * flow from the record to the hero, and damage flows back. StatRecord prepares records whose
 * maximum differs from the fixture's 100, so an applied record is easy to recognise. Each test
 * loads the squad first and then starts the component that makes the connection.
 */
#include <gtest/gtest.h>

#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroesStatsObserver.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "SquadFixture.h"

namespace SquadTesting {

using namespace Corvel::Objects;
using Game::Meta::HeroUpgrades::HeroesSaveLoader;
using Game::Meta::HeroUpgrades::HeroStatsController;
using Game::Meta::HeroUpgrades::HeroUpgradeId;

class HeroStatsInSquad : public SquadTest {
protected:
    std::shared_ptr<Game::Gameplay::HeroData> StatRecord(const std::string& id, int squadIndex, float maxHealth) {
        auto record = Record(id, squadIndex);
        // The stats must be created first, because GetStat returns null for a stat the record
        // doesn't have.
        HeroesSaveLoader::InitHeroStats(*record);
        record->CommonStats->GetStat(HeroUpgradeId::MaxHealth)
            ->Stat()
            ->Append(std::make_shared<Corvel::Elements::ReactiveFloat>(maxHealth), ReactiveStatActionType::Sum);
        // Hit points are set to half the maximum so that the two values can be told apart after
        // applying. A record with 300 must give the hero 300 and 150.
        record->CommonStats->HitPoints->SetValue(maxHealth / 2);
        return record;
    }
};

TEST_F(HeroStatsInSquad, ARecordReachesOnlyTheSlotsHoldingItsHero) {
    auto roman = StatRecord(Game::Gameplay::HeroesId::Roman, 0, 300);
    auto lisa = StatRecord(Game::Gameplay::HeroesId::Lisa, 1, 250);
    auto max = StatRecord(Game::Gameplay::HeroesId::Max, 2, 200);
    Load({roman, lisa, max});
    ASSERT_TRUE(Slot(2) && Slot(2)->Hero);
    auto stats = Engine::GameObject::Create("Stats")->AddComponent<HeroStatsController>();
    stats->SetHeroesController(heroes);
    stats->SetSquad(squad);

    // Applying one record changes the hero in slot 2 to 200 and 100, while slots 0 and 1 keep the
    // 100 they were spawned with. OnStartGame below then reaches those two as well.
    stats->ApplyStats(max);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*Slot(2)->Hero)->Value(), 200.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*Slot(2)->Hero)->Value(), 100.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*Slot(0)->Hero)->Value(), 100.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*Slot(1)->Hero)->Value(), 100.0f);

    stats->OnStartGame();
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*Slot(1)->Hero)->Value(), 250.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetMaxHitPoints(*Slot(0)->Hero)->Value(), 300.0f);
    EXPECT_FLOAT_EQ(LifeAPI::GetHitPoints(*Slot(0)->Hero)->Value(), 150.0f);
}

TEST_F(HeroStatsInSquad, DamageToASquadHeroLowersItsRecord) {
    auto roman = StatRecord(Game::Gameplay::HeroesId::Roman, 0, 100);
    auto max = StatRecord(Game::Gameplay::HeroesId::Max, 1, 100);
    Load({roman, max});
    Game::Meta::HeroUpgrades::HeroesStatsObserver observer;
    observer.OnStartGame();

    // The slots are written in reverse order and with different values, so an observer that paired
    // heroes with the wrong records would be noticed.
    LifeAPI::GetHitPoints(*Slot(1)->Hero)->SetValue(12.0f);
    LifeAPI::GetHitPoints(*Slot(0)->Hero)->SetValue(34.0f);
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 12.0f);
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 34.0f);
}

} // namespace SquadTesting
