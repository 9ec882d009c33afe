/*
 * Runs a DailyHardCurrencyManager through its loading request, its daily draw and its world time
 * update, with a local HTTP server answering for the time service. The fixture adds a fresh
 * TimeService before each test. A world time test points that service at a route, loads a record,
 * requests the time and steps frames until LoadingInProgress drops; the answer then replaces the
 * record or leaves it. The record's JSON form is checked without the fixture.
 */
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Math/Random.h"
#include "Game/Meta/WorldMap/DailyHardCurrencyManager.h"
#include "Game/Meta/WorldMap/DailyHardCurrencySaveLoader.h"
#include "Modules/SaveSystem/GameRepository.h"
#include "Modules/SaveSystem/SaveRecords.h"
#include "Modules/SaveSystem/Time/TimeService.h"
#include "Support/LocalHttpServer.h"
#include "Support/SaveFixture.h"

using Game::Meta::DailyHardCurrencyData;
using Game::Meta::DailyHardCurrencyManager;
using Modules::SaveSystem::TimeService;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

TimeService::DateTime At(int y, unsigned mo, unsigned d, int h) {
    return sys_days(year_month_day{year(y), month(mo), day(d)}) + hours(h);
}

class WorldTimeServer : public TestSupport::LocalHttpServer {
public:
    WorldTimeServer() {
        Routes().Get("/time", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"dateTime":"2026-12-27T10:00:00","timeZone":"UTC"})", "application/json");
        });
        // Answers with a body that is not JSON, so the connection works and the failure has to
        // come from reading the answer.
        Routes().Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>down</html>", "text/html");
        });
        Listen();
    }
};

class DailyHardCurrencyTest : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        time = Engine::GameObject::Create("Time")->AddComponent<TimeService>();
    }
    void TearDown() override {
        // Requests still under way are waited for before the base fixture is torn down, so none of
        // them outlives it.
        Engine::HttpClient::WaitForPendingRequests();
        SaveFixture::TearDown();
    }
    // Gives up silently after five seconds, so a test that must know the answer came checks the
    // flag afterwards. The short sleep leaves the request time to finish between frames.
    void StepWhileLoading() {
        const auto deadline = steady_clock::now() + 5s;
        while (manager.LoadingInProgress && steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
    }

    std::shared_ptr<TimeService> time;
    DailyHardCurrencyManager manager;
};

} // namespace

TEST_F(DailyHardCurrencyTest, TheLoadingRequestOnlyLogsAndNeverLeavesTheCallerWaiting) {
    manager.LoadingInProgress = true;
    manager.GetRandomCurrency_Request();
    EXPECT_FALSE(manager.LoadingInProgress);
    EXPECT_TRUE(log->Contains("Request world time"));
    EXPECT_EQ(manager.GetDailyHardCurrencyForMission(), 5);
}

TEST_F(DailyHardCurrencyTest, TheDailyDrawStaysWithinFifteenToTwentyFour) {
    bool sawMin = false, sawMax = false;
    // The range 15 to 24 holds ten values. With even draws, the chance that 400 of them miss a
    // given one is 0.9 to the power of 400, practically zero, and fixed seeds make the outcome
    // repeatable.
    for (int seed = 0; seed < 400; ++seed) {
        Engine::Random::InitState(seed);
        manager.UpdateDailyCurrency("12/27/2026 10:00:00");
        const DailyHardCurrencyData& data = manager.GetSaveData();
        ASSERT_GE(data.Currency, 15);
        ASSERT_LE(data.Currency, 24);
        sawMin |= data.Currency == 15;
        sawMax |= data.Currency == 24;
        EXPECT_TRUE(data.FirstMissionPerDay);
        EXPECT_EQ(data.LastTime, "12/27/2026 10:00:00");
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_TRUE(log->Contains("New day started!"));
}

TEST_F(DailyHardCurrencyTest, AWorldTimeOfALaterDayDrawsOnceAndTheSameDayKeepsTheRecord) {
    WorldTimeServer server;
    time->SetWorldTimeApiUrl(server.Url("/time"));

    manager.LoadData("12/26/2026 23:00:00", 17, false);
    manager.RequestWorldTime();
    EXPECT_TRUE(manager.LoadingInProgress);
    StepWhileLoading();
    EXPECT_FALSE(manager.LoadingInProgress);
    EXPECT_TRUE(log->Contains("World time update is succes!"));
    EXPECT_EQ(manager.GetSaveData().LastTime, "12/27/2026 10:00:00");
    EXPECT_TRUE(manager.GetSaveData().FirstMissionPerDay);

    // Handlers are gone after their answer: a later event reaches nobody.
    manager.LoadData("12/27/2026 10:00:00", 21, false);
    // This date is later than the stored day, so a handler that was still subscribed would start a
    // new draw.
    time->OnWorldTimeUpdated(At(2027, 1, 5, 0));
    EXPECT_EQ(manager.GetSaveData().Currency, 21);

    // The same day again: no draw.
    manager.RequestWorldTime();
    StepWhileLoading();
    EXPECT_EQ(manager.GetSaveData().Currency, 21);
    // A draw sets this flag to true, so it tells a kept record from a redraw that happened to give
    // 21 again.
    EXPECT_FALSE(manager.GetSaveData().FirstMissionPerDay);
}

TEST_F(DailyHardCurrencyTest, AWorldTimeFailureLogsClearsTheFlagAndKeepsTheRecord) {
    WorldTimeServer server;
    time->SetWorldTimeApiUrl(server.Url("/broken"));
    manager.LoadData("12/26/2026 23:00:00", 17, true);
    manager.RequestWorldTime();
    StepWhileLoading();
    EXPECT_FALSE(manager.LoadingInProgress);
    EXPECT_TRUE(log->Contains("Can't load world time!!!"));
    EXPECT_EQ(manager.GetSaveData().Currency, 17);
    // The first failure has already logged the message, which would otherwise satisfy the search
    // below.
    log->Clear();
    time->OnWorldTimeError(); // unsubscribed: the manager hears no more
    EXPECT_FALSE(log->Contains("Can't load world time!!!"));
}

TEST(DailyHardCurrencyRecord, IsStoredUnderItsNameWithItsThreeFields) {
    using Modules::SaveSystem::SaveRecords;
    EXPECT_EQ(SaveRecords::Name<DailyHardCurrencyData>(), "DailyHardCurrencyData");
    const std::string json = SaveRecords::ToJson(DailyHardCurrencyData{"12/27/2026 10:00:00", 19, true});
    // The whole string is compared, so the field names, their order and the missing spaces are all
    // part of the stored form.
    EXPECT_EQ(json, R"({"LastTime":"12/27/2026 10:00:00","Currency":19,"FirstMissionPerDay":true})");
    const DailyHardCurrencyData back = SaveRecords::FromJson<DailyHardCurrencyData>(json);
    EXPECT_EQ(back.Currency, 19);
    EXPECT_TRUE(back.FirstMissionPerDay);
}
