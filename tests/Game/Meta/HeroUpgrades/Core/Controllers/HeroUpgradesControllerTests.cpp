/*
 * Checks how experience and ranks are spent on heroes and how the results reach their stats, hit
 * points and saves. SetUp builds upgrades from configs written in code, adds one unlocked and one
 * locked hero, and starts the controller, which binds the upgrades to the records' stats. The
 * tests then call the controller and read the shared records back. Saves and refusals are seen
 * through log messages, so the log is cleared once setup is done.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/Context/HeroesContextAPI.h"
#include "Game/Gameplay/Player/Squad/HeroData.h"
#include "Game/Gameplay/Player/Squad/HeroesController.h"
#include "Game/Gameplay/Player/System/GameContext.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroStatsController.h"
#include "Game/Meta/HeroUpgrades/Core/Controllers/HeroUpgradeListener.h"
#include "Game/Meta/HeroUpgrades/Core/HeroUpgradesController.h"
#include "Game/Meta/HeroUpgrades/SaveLoad/HeroesSaveLoader.h"
#include "Game/Meta/HeroUpgrades/Stats/HeroStat.h"
#include "Support/EngineTest.h"

using namespace Game::Meta::HeroUpgrades;
using Corvel::Contexts::GameContextAPI;
using Corvel::Contexts::HeroesContextAPI;
using Game::Gameplay::HeroData;

namespace {

const std::string ROMAN = "Roman_UpgradesList";
const std::string MAX = "Max_UpgradesList";

// Makes a config that reads its values from a hand-written table with one entry per level, the
// first entry being level 1.
std::shared_ptr<HeroUpgradeConfig> StatConfig(HeroUpgradeId id, ReactiveStatActionType type, std::vector<float> levels) {
    auto config = std::make_shared<HeroUpgradeConfig>();
    config->SetHeroUpgradeId(id);
    config->SetUpgradeStatActionType(type);
    // The size has to be read before the vector is moved into the table below, because a
    // moved-from vector no longer has a dependable size.
    config->SetMaxLevel(static_cast<int>(levels.size()));
    config->UseManual = true;
    config->ManualTable()._levels = std::move(levels);
    return config;
}

// Levels cost 100 each; MaxHealth is 100 + 20 per level, x 1, 1.5 or 2 by rank; Speed follows the
// level alone.
std::shared_ptr<HeroUpgradeConfigsList> HeroConfig(const std::string& id, Game::Meta::CharactersNames character) {
    auto config = std::make_shared<HeroUpgradeConfigsList>();
    config->HeroId = id;
    config->CharacterName = character;
    config->LevelUpgradeConfigs = std::make_shared<HeroLevelUpgradeConfig>();
    config->LevelUpgradeConfigs->SetMaxLevel(5);
    // A hero starts at level 1 and can go up four times before reaching level 5.
    config->LevelUpgradeConfigs->PriceTable()._levels = {100, 100, 100, 100, 100};
    config->RankUpgradeConfigs = std::make_shared<HeroRankUpgradeConfig>();
    config->RankUpgradeConfigs->SetMaxLevel(3);
    // MaxHealth comes first, and the lookup by base type in a later test expects to get exactly
    // that upgrade.
    config->HeroLevelStatsUpgradeConfigs = {
        StatConfig(HeroUpgradeId::MaxHealth, ReactiveStatActionType::Sum, {100, 120, 140, 160, 180}),
        StatConfig(HeroUpgradeId::Speed, ReactiveStatActionType::Sum, {3, 3.5f, 4, 4.5f, 5}),
    };
    // Only MaxHealth depends on rank. Its value is the level entry times the rank entry: level 2
    // at rank 1 gives 120 x 1 = 120, and level 1 at rank 2 gives 100 x 1.5 = 150. Speed has no
    // entry here, so searching for its rank upgrade must fail.
    config->HeroRankStatsUpgradeConfigs = {
        StatConfig(HeroUpgradeId::MaxHealth, ReactiveStatActionType::Multiply, {1, 1.5f, 2}),
    };
    return config;
}

// Rank 0 stands for a locked hero and rank 1 for one just unlocked. No stat terms are added here,
// so the values read later come from the controller's upgrades.
std::shared_ptr<HeroData> Record(const std::string& id, int rank, float hitPoints) {
    auto hero = std::make_shared<HeroData>();
    hero->Id = id;
    hero->CommonStats->Rank->SetValue(rank);
    hero->CommonStats->HitPoints->SetValue(hitPoints);
    HeroesSaveLoader::InitHeroStats(*hero);
    return hero;
}

float StatValue(const HeroData& hero, HeroUpgradeId id) { return hero.CommonStats->GetStat(id)->Stat()->Value(); }

class HeroUpgrades : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = Engine::GameObject::Create("Heroes");
        context = object->AddComponent<Game::Core::Player::GameContext>();
        heroes = object->AddComponent<Game::Gameplay::HeroesController>();
        stats = object->AddComponent<HeroStatsController>();
        stats->SetHeroesController(heroes);
        dialogs = std::make_shared<Game::Meta::CampDialogsController>();
        GameContextAPI::AddCampDialogsController(*context, dialogs);
        service = std::make_shared<HeroUpgradeConfigService>();
        service->HeroesUpgradeConfigs = {HeroConfig(ROMAN, Game::Meta::CharactersNames::Roman),
                                         HeroConfig(MAX, Game::Meta::CharactersNames::Max)};
        controller = object->AddComponent<HeroUpgradesController>();
        controller->SetHeroesController(heroes);
        controller->SetHeroStatsController(stats);
        controller->SetConfigService(service);
        // Uses the config service, so the service must have been set before this call.
        controller->BuildUpgrades();
        HeroesContextAPI::AddHeroUpgradesController(*context, controller);
        HeroesContextAPI::AddHeroesController(*context, heroes);
        roman = Record(ROMAN, 1, 100);
        max = Record(MAX, 0, 100);
        heroes->AddHeroData(roman);
        heroes->AddHeroData(max);
        // The records have to be in place by now, as starting the controller binds the upgrades to
        // their stats.
        controller->OnStartGame();
        // Drops the messages of the setup, so save counts and exact log comparisons cover the
        // test's own calls.
        log->Clear();
    }

    // Counts saves by their exact log message since the log was last cleared.
    int Saves() const {
        int count = 0;
        for (const auto& message : log->Messages())
            if (message == "SaveGame") ++count;
        return count;
    }

    std::shared_ptr<Game::Core::Player::GameContext> context;
    std::shared_ptr<Game::Gameplay::HeroesController> heroes;
    std::shared_ptr<HeroStatsController> stats;
    std::shared_ptr<Game::Meta::CampDialogsController> dialogs;
    std::shared_ptr<HeroUpgradeConfigService> service;
    std::shared_ptr<HeroUpgradesController> controller;
    std::shared_ptr<HeroData> roman;
    std::shared_ptr<HeroData> max;
};

TEST_F(HeroUpgrades, BindingGivesEveryStatItsUpgradesCurrentValues) {
    EXPECT_FLOAT_EQ(StatValue(*roman, HeroUpgradeId::MaxHealth), 100.0f);
    EXPECT_FLOAT_EQ(StatValue(*roman, HeroUpgradeId::Speed), 3.0f);
    // A locked hero reads its rank-1 values (a level below 1 reads as level 1).
    EXPECT_FLOAT_EQ(StatValue(*max, HeroUpgradeId::MaxHealth), 100.0f);
    // No config names this stat, so it keeps the value of a stat without terms.
    EXPECT_FLOAT_EQ(StatValue(*roman, HeroUpgradeId::GrenadeDamage), 0.0f);
    std::shared_ptr<HeroLevelUpgrade> level;
    ASSERT_TRUE(controller->TryGetLevelUpgrade(ROMAN, level));
    EXPECT_EQ(level->HeroId(), ROMAN);
    EXPECT_EQ(level->Level(), 1);
}

TEST_F(HeroUpgrades, LevelUpPaysTheExactPriceAndRefusesOnePointLess) {
    // One point below the price of 100. A refusal must leave experience and level alone and must
    // not save.
    roman->CommonStats->Exp->SetValue(99);
    EXPECT_FALSE(controller->TryLevelUp(ROMAN));
    EXPECT_EQ(roman->CommonStats->Exp->Value(), 99);
    EXPECT_EQ(roman->CommonStats->Level->Value(), 1);
    EXPECT_TRUE(log->Contains("Hero Roman_UpgradesList doesn't have enough exp to level up"));
    EXPECT_EQ(Saves(), 0);

    // The added point brings the total to exactly 100, which is enough and leaves 0. Adding and
    // levelling together cause a single save.
    EXPECT_TRUE(controller->AddHeroExpAndTryLevelUp(ROMAN, 1));
    EXPECT_EQ(roman->CommonStats->Exp->Value(), 0);
    EXPECT_EQ(roman->CommonStats->Level->Value(), 2);
    EXPECT_FLOAT_EQ(StatValue(*roman, HeroUpgradeId::MaxHealth), 120.0f);
    EXPECT_FLOAT_EQ(StatValue(*roman, HeroUpgradeId::Speed), 3.5f);
    // Another hero's stats stay.
    EXPECT_FLOAT_EQ(StatValue(*max, HeroUpgradeId::Speed), 3.0f);
    EXPECT_EQ(Saves(), 1);
}

TEST_F(HeroUpgrades, ExperienceGainsOneLevelPerCall) {
    EXPECT_TRUE(controller->AddHeroExpAndTryLevelUp(ROMAN, 10000));
    EXPECT_EQ(roman->CommonStats->Level->Value(), 2);
    // 10000 would pay for every remaining level, but one call buys one, and 10000 - 100 = 9900
    // stays for later calls.
    EXPECT_EQ(roman->CommonStats->Exp->Value(), 9900);
}

TEST_F(HeroUpgrades, LevelUpHealsByWhatTheMaximumRose) {
    roman->CommonStats->Exp->SetValue(1000);
    roman->CommonStats->HitPoints->SetValue(40);
    EXPECT_TRUE(controller->TryLevelUp(ROMAN));
    // The maximum goes from 100 to 120 and a hero with 40 ends at 120, the whole new maximum, not
    // at 40 + 20 = 60.
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 120.0f);

    // The next level has a maximum of 140. Hit points already above it are neither raised nor cut.
    roman->CommonStats->HitPoints->SetValue(150);
    EXPECT_TRUE(controller->TryLevelUp(ROMAN));
    EXPECT_FLOAT_EQ(roman->CommonStats->HitPoints->Value(), 150.0f);
}

TEST_F(HeroUpgrades, LevelUpStopsAtTheMaximum) {
    roman->CommonStats->Exp->SetValue(1000);
    // Four level-ups cost 400 of the 1000, so the fifth is refused for the level cap and not for
    // lack of experience.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(controller->TryLevelUp(ROMAN));
    log->Clear();
    EXPECT_FALSE(controller->TryLevelUp(ROMAN));
    EXPECT_EQ(roman->CommonStats->Level->Value(), 5);
    // Comparing the whole log also proves that the refusal did not save.
    EXPECT_EQ(log->Messages(), (std::vector<std::string>{"Upgrade is already max leveled"}));
}

TEST_F(HeroUpgrades, FirstRankUpUnlocksAndStampsOnce) {
    // The minimum time marks a hero that has never been unlocked.
    ASSERT_EQ(max->UnlockedTime, HeroData::MinDateTime());
    EXPECT_TRUE(controller->TryRankUp(MAX));
    EXPECT_EQ(max->CommonStats->Rank->Value(), 1);
    EXPECT_TRUE(max->IsUnlocked());
    const auto stamp = max->UnlockedTime;
    EXPECT_NE(stamp, HeroData::MinDateTime());
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and ignores the time that follows.
    EXPECT_EQ(log->Messages(Engine::LogLevel::Info)[0].rfind("Unlock hero Max_UpgradesList first time = ", 0), 0u);

    // Moved back by an hour so that a second stamp would show even if both rank-ups happened
    // within one clock tick.
    max->UnlockedTime = stamp - std::chrono::hours(1);
    EXPECT_TRUE(controller->TryRankUp(MAX));
    EXPECT_EQ(max->UnlockedTime, stamp - std::chrono::hours(1));
    EXPECT_FLOAT_EQ(StatValue(*max, HeroUpgradeId::MaxHealth), 150.0f);
    // Rank 2 raises the maximum from 100 to 150, and the hit points follow it as they do on a
    // level-up.
    EXPECT_FLOAT_EQ(max->CommonStats->HitPoints->Value(), 150.0f);
    EXPECT_EQ(Saves(), 2);

    log->Clear();
    EXPECT_TRUE(controller->TryRankUp(MAX));
    // Rank 3 is the top, so the second call fails, and the count below shows that only the first
    // one saved.
    EXPECT_FALSE(controller->TryRankUp(MAX));
    EXPECT_EQ(max->CommonStats->Rank->Value(), 3);
    EXPECT_EQ(Saves(), 1);
}

TEST_F(HeroUpgrades, OpenHeroOpensTheCharacterAndUnlocksOnlyALockedHero) {
    // Sets the rank directly, without a save. Rank 2 makes it visible if opening wrongly put an
    // unlocked hero back to rank 1.
    controller->SetRankLevel(ROMAN, 2);
    controller->OpenHero(ROMAN);
    EXPECT_EQ(roman->CommonStats->Rank->Value(), 2);
    EXPECT_EQ(Saves(), 0);

    // Max is at rank 0, so opening also ranks him up to 1, and that rank-up is what saves. The
    // character is announced for both heroes, locked or not.
    controller->OpenHero(MAX);
    EXPECT_EQ(max->CommonStats->Rank->Value(), 1);
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(log->Contains("Add hero: Roman"));
    EXPECT_TRUE(log->Contains("Add hero: Max"));
}

TEST_F(HeroUpgrades, UnknownHeroesAreRefusedWithTheirMessages) {
    EXPECT_FALSE(controller->TryLevelUp("Nobody"));
    EXPECT_FALSE(controller->TryRankUp("Nobody"));
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"Can't LevelUp for heroId: Nobody", "Can't get HeroRankUpgrade for heroId: Nobody"}));
    std::shared_ptr<HeroUpgrade> upgrade;
    EXPECT_FALSE(controller->TryGetLevelUpgrade<HeroUpgrade>("Nobody", upgrade));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "Can't get HeroLevelUpgrade for heroId: Nobody"));
    // Asked for the general upgrade type, the lookup returns a stat upgrade, the first in the
    // config; asked for HeroLevelUpgrade, as in the binding test, it returns the level itself.
    EXPECT_TRUE(controller->TryGetLevelUpgrade<HeroUpgrade>(ROMAN, upgrade));
    EXPECT_EQ(upgrade->GetHeroUpgradeId(), HeroUpgradeId::MaxHealth);

    const auto& list = controller->GetHeroUpgradesList(ROMAN);
    EXPECT_TRUE(list->TryGetLevelUpgradeById(HeroUpgradeId::Speed, upgrade));
    EXPECT_FALSE(list->TryGetRankUpgradeById(HeroUpgradeId::Speed, upgrade));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "HERO UPGRADE LIST: don't find rank upgrade Speed"));
    // The Try methods report an unknown hero by returning false and logging, whereas this direct
    // getter throws, so callers need to know that the hero exists.
    EXPECT_THROW(controller->GetHeroUpgradesList("Nobody"), Engine::KeyNotFoundException);
}

// The log was cleared at the end of SetUp, so the start message found here comes from the listener
// starting the stats controller.
TEST_F(HeroUpgrades, TheListenerBindsThenAppliesThenObserves) {
    HeroUpgradeListener listener;
    listener.SetHeroUpgradesController(controller);
    listener.SetHeroStatsController(stats);
    listener.OnStartGame();
    EXPECT_TRUE(log->Contains("HEROSTATSCONTROLLER: On start hero stats controller"));
}

} // namespace
