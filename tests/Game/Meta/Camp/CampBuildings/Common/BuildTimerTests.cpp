/*
 * Runs a building's upgrade countdown frame by frame and through saving and loading. The
 * controller starts the countdown, the loader writes it as a JSON record into an in-memory
 * repository, and a later load takes off the seconds between the record's time and the test clock.
 * That clock moves only through SetNow, not with the frames, so tests that depend on offline time
 * set it before they save or load. The remaining tests feed the loader damaged or incomplete
 * records and check what it still restores.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Meta/Camp/CampBuildings/Common/BuildingUpgradeSaveLoader.h"
#include "Game/Meta/Camp/CampBuildings/Common/CampFixture.h"
#include "Modules/SaveSystem/SaveRecords.h"

namespace {

using namespace CampTesting;
using Engine::LogLevel;

class BuildTimerTest : public CampFixture {
protected:
    void SetUp() override {
        CampFixture::SetUp();
        std::vector<BuildingUpgradeLevelCondition> levels;
        for (int i = 0; i < 3; ++i)
            levels.push_back(Level({}, 1, 100.0f, {std::make_shared<RecordingReward>(&rewards, "entry" + std::to_string(i))}));
        building = AddBuilding("Workshop", Config("workshop", levels), CampPlaceType::Workshop);
        StartCamp();
    }

    // Puts the text straight under the loader's key, which lets a test load records that a normal
    // save would not produce.
    void Load(const std::string& json) {
        repository.records["BuildingUpgradesData"] = json;
        loader.LoadGame(repository);
    }

    // Saves first and then parses the result, so a call overwrites the record in the repository.
    BuildingUpgradesData Saved() {
        loader.SaveGame(repository);
        return Modules::SaveSystem::SaveRecords::FromJson<BuildingUpgradesData>(repository.records.at("BuildingUpgradesData"));
    }

    std::vector<std::string> rewards;
    std::shared_ptr<CampBuilding> building;
    MemoryRepository repository;
    BuildingUpgradeSaveLoader loader;
};

TEST_F(BuildTimerTest, TheBuildCountsDownEveryFrameWithoutAGameCycleThenWaitsCompletedAndSaves)
{
    ASSERT_TRUE(controller->StartUpgrade(*building));
    // A frame lasts 0.02 s, so five take 0.1 s off, and the progress is 0.1 / 100 = 0.001.
    Steps(5); // 0.1 s of 100
    EXPECT_NEAR(building->TimerComponent()->GetTime(), 99.9f, 1e-3f);
    EXPECT_NEAR(building->TimerComponent()->GetProgress(), 0.001f, 1e-4f);

    building->TimerComponent()->Countdown()->SetTime(0.03f);
    // Taken after the start of the upgrade, so only saves made from here on are counted.
    const long saves = Saves();
    Steps(2);
    EXPECT_FALSE(building->IsCompleted); // 0.03 - 0.04 < 0: completion comes on the next tick
    Step();
    EXPECT_TRUE(building->IsCompleted);
    // Completion does not end the upgrade: both flags are true together until the player confirms,
    // and the level stays at 0 until then.
    EXPECT_TRUE(building->IsUpgrading);
    EXPECT_EQ(Saves() - saves, 1);
    EXPECT_EQ(controller->GetUpgrade(*building)->Level(), 0); // waits for the player's confirmation
    // Further frames must not complete the build again, which a second save would reveal.
    Steps(10);
    EXPECT_EQ(Saves() - saves, 1);
}

TEST_F(BuildTimerTest, TheSaveRecordHoldsEachBuildingsLevelAndBothCountdowns)
{
    SetNow(12, 0, 0);
    // A level other than 0 shows that the record carries the real level and not a default.
    controller->SetLevel(*building, 1);
    ASSERT_TRUE(controller->StartUpgrade(*building));
    Steps(50); // 1 s
    const BuildingUpgradesData data = Saved();
    // Still the time set at the top: the 50 frames shorten the countdown by 1 s but leave the
    // clock alone.
    EXPECT_EQ(data.LastSavedTime, "12/27/2026 12:00:00");
    ASSERT_TRUE(data.BuildingData.has_value());
    ASSERT_EQ(data.BuildingData->size(), 1u);
    const BuildingUpgradeData& entry = data.BuildingData->front();
    EXPECT_EQ(entry.Id, "workshop");
    EXPECT_EQ(entry.Level, 1);
    EXPECT_TRUE(entry.IsUpgrading);
    EXPECT_FLOAT_EQ(entry.Duration, 100.0f);
    EXPECT_NEAR(entry.RemainingTime, 99.0f, 1e-3f);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It pins the field order and the "100.0" format, and stops before the remaining time,
    // whose digits depend on rounding.
    EXPECT_EQ(repository.records.at("BuildingUpgradesData").rfind(
                  R"({"LastSavedTime":"12/27/2026 12:00:00","BuildingData":[{"Id":"workshop","Level":1,"Duration":100.0,"RemainingTime":)", 0),
              0u);
}

// The clock at reopening, the seconds that should then be left, and whether the first frame
// finishes the build.
struct OfflineCase {
    int hour, minute, second;
    float remaining;
    bool completesOnFirstFrame;
};

TEST_F(BuildTimerTest, ReopeningTakesTheOfflineSecondsOffTheBuildNeverBelowZeroNorForAClockSetBack)
{
    // Each case saves at 12:00:00 with 100 s left. Thirty seconds later 70 remain; after 200 s the
    // result would be -100 and is held at 0.
    const std::vector<OfflineCase> cases{
        {12, 0, 30, 70.0f, false},
        {12, 3, 20, 0.0f, true},
        {11, 0, 0, 100.0f, false}, // the clock was set back: no progress, no time given back
    };
    for (const OfflineCase& c : cases) {
        SetNow(12, 0, 0);
        controller->SetLevel(*building, 0);
        ASSERT_TRUE(controller->StartUpgrade(*building));
        loader.SaveGame(repository);
        // Wipes the running upgrade, so whatever the checks find afterwards was restored by the
        // load.
        controller->SetLevel(*building, 0); // the state a fresh camp starts with
        rewards.clear();

        SetNow(c.hour, c.minute, c.second);
        loader.LoadGame(repository);
        EXPECT_TRUE(building->IsUpgrading);
        // Even with no time left the load does not complete the build. It leaves the countdown
        // playing at 0, and the first frame completes it by the usual path, with its one save.
        EXPECT_FALSE(building->IsCompleted);
        EXPECT_FLOAT_EQ(building->TimerComponent()->GetTime(), c.remaining) << c.minute;
        EXPECT_TRUE(building->TimerComponent()->Countdown()->IsPlaying());
        EXPECT_TRUE(rewards.empty());

        const long saves = Saves();
        Step();
        EXPECT_EQ(building->IsCompleted, c.completesOnFirstFrame) << c.minute;
        EXPECT_EQ(Saves() - saves, c.completesOnFirstFrame ? 1 : 0);
        if (c.completesOnFirstFrame) {
            // A completed but unconfirmed build is still recorded as upgrading, so closing the
            // game before the confirmation does not lose it.
            EXPECT_TRUE(Saved().BuildingData->front().IsUpgrading);
        }
    }
}

TEST_F(BuildTimerTest, TheAdCooldownLoadsWithItsOwnOfflineProgress)
{
    SetNow(12, 0, 20);
    Load(R"({"LastSavedTime": "12/27/2026 12:00:00", "BuildingData": [{"Id": "workshop", "Level": 1, "Duration": 100,
             "RemainingTime": 0, "IsUpgrading": false, "AdsDuration": 60, "AdsRemainingTime": 50}]})");
    // The 20 s offline come off the ad countdown's own 50. The build countdown stays stopped
    // because the record says no upgrade is running.
    EXPECT_FLOAT_EQ(building->TimerComponent()->AdsCountdown()->GetTime(), 30.0f);
    EXPECT_TRUE(building->TimerComponent()->AdsCountdown()->IsPlaying());
    EXPECT_FALSE(building->TimerComponent()->Countdown()->IsPlaying());
    EXPECT_EQ(building->Level()->Value(), 1);
    // Loading level 1 applies the rewards of entry 0, as a level's rewards sit at index level - 1.
    EXPECT_EQ(rewards, (std::vector<std::string>{"entry0@1"}));
}

TEST_F(BuildTimerTest, SavedValuesOutOfRangeLoadClamped)
{
    SetNow(12, 0, 0);
    Load(R"({"LastSavedTime": "12/27/2026 12:00:00", "BuildingData": [{"Id": "workshop", "Level": -3, "Duration": 300,
             "RemainingTime": 500, "IsUpgrading": true, "AdsDuration": -5, "AdsRemainingTime": 10}]})");
    // A negative level loads as 0, which has no entry and so no rewards. The remaining 500 s is
    // cut to the duration of 300, and the negative ad duration leaves no ad time.
    EXPECT_EQ(controller->GetUpgrade(*building)->Level(), 0);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FLOAT_EQ(building->TimerComponent()->GetTime(), 300.0f);
    EXPECT_FLOAT_EQ(building->TimerComponent()->GetDuration(), 300.0f);
    EXPECT_FLOAT_EQ(building->TimerComponent()->AdsCountdown()->GetTime(), 0.0f);

    // A configuration that lost levels: capped at the maximum, with the last entry's rewards.
    Load(R"({"LastSavedTime": "12/27/2026 12:00:00", "BuildingData": [{"Id": "workshop", "Level": 9}]})");
    EXPECT_EQ(controller->GetUpgrade(*building)->Level(), 3);
    EXPECT_EQ(building->Level()->Value(), 3);
    // Only the entry of the level loaded gives its rewards; entries 0 and 1 are not replayed on
    // the way.
    EXPECT_EQ(rewards, (std::vector<std::string>{"entry2@3"}));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Building 'workshop' was saved at level 9, above its maximum 3: loaded at 3."));
}

TEST_F(BuildTimerTest, MissingOrUnknownPartsOfTheRecordWarnAndLoadWhatTheyCan)
{
    // Starting from level 2 makes the reset visible: a record without BuildingData actively puts
    // the building back to level 0.
    controller->SetLevel(*building, 2);
    Load(R"({"LastSavedTime": "12/27/2026 12:00:00"})");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "BuildingUpgradesData пуст или не содержит BuildingData — загружаем по-умолчанию"));
    EXPECT_EQ(building->Level()->Value(), 0);
    EXPECT_FALSE(building->IsUpgrading);

    Load(R"({"LastSavedTime": "yesterday", "BuildingData": [{"Id": "gone", "Level": 2}, {"Id": "workshop", "Level": 1,
             "Duration": 100, "RemainingTime": 40, "IsUpgrading": true}]})");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Unable to parse LastSavedTime: 'yesterday'. Offline time = 0"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Апгрейд с Id='gone' не найден — сбрасываем уровень в 0"));
    // An unreadable time counts as no offline time, so all 40 s remain. The unknown id before this
    // building is only warned about and does not stop the rest of the list.
    EXPECT_FLOAT_EQ(building->TimerComponent()->GetTime(), 40.0f);
    EXPECT_EQ(building->Level()->Value(), 1);

    Load(R"({"BuildingData": []})");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "SavedTime is null or empty. Offline time = 0"));
    // Unlike a missing list, which resets the building above.
    EXPECT_EQ(building->Level()->Value(), 1); // an empty list changes no building
}

TEST_F(BuildTimerTest, AGameStartResumesAnUpgradingBuildingsCountdown)
{
    ASSERT_TRUE(controller->StartUpgrade(*building));
    // Halts the countdown, so the five frames below take nothing off the 100 s.
    building->StopUpgrade();
    Steps(5);
    EXPECT_FLOAT_EQ(building->TimerComponent()->GetTime(), 100.0f);
    // The start of the game must set the halted countdown going again; otherwise the build would
    // never finish.
    service->OnStartGame();
    EXPECT_TRUE(building->TimerComponent()->Countdown()->IsPlaying());
}

} // namespace
