/*
 * Checks how TimeService measures the span between a save and the next load, how its static
 * helpers parse and format time text, and how a web time request ends in an update or an error
 * event. The save test replaces the clock and moves it by hand, while the request tests talk to a
 * local HTTP server in real time. The fixture subscribes to both events and stores the outcome in
 * updated and errors, which StepUntilAnswered watches. TearDown has to drop the clock and wait for
 * pending requests before the base fixture goes.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Http/HttpClient.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/GameRepository.h"
#include "Modules/SaveSystem/Time/TimeSaveLoader.h"
#include "Modules/SaveSystem/Time/TimeService.h"
#include "Support/LocalHttpServer.h"
#include "Support/SaveFixture.h"

using namespace Modules::SaveSystem;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

// The date becomes midnight UTC and the rest is added on top, so the result does not depend on the
// machine's time zone.
TimeService::DateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days(year_month_day{year(y), month(mo), day(d)}) + hours(h) + minutes(mi) + seconds(s);
}

// The web time routes: the time, a page that is not the time and an answer that comes too late.
class LocalServer : public TestSupport::LocalHttpServer {
public:
    LocalServer() {
        Routes().Get("/api/Time/current/zone", [](const httplib::Request&, httplib::Response& response) {
            // The .9 second is there on purpose: the tests expect it to be cut off, giving
            // 23:59:58 and not 23:59:59.
            response.set_content(R"({"year":2026,"month":12,"day":18,"dateTime":"2026-12-18T23:59:58.9","timeZone":"UTC"})",
                                 "application/json");
        });
        Routes().Get("/not-json", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>maintenance</html>", "text/html");
        });
        // Two seconds is far beyond the 0.1 second limit that the timeout test sets.
        Routes().Get("/slow", AnswerLate(2000ms, "{}", "application/json"));
        // Listening starts once the routes are in place.
        Listen();
    }
};

class TimeServiceTest : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        service = Engine::GameObject::Create("Time")->AddComponent<TimeService>();
        service->OnWorldTimeUpdated.Subscribe([this](TimeService::DateTime t) { updated = t; });
        service->OnWorldTimeError.Subscribe([this] { ++errors; });
    }
    void TearDown() override {
        // The clock set by a test refers to a local variable of the test body, which is gone by
        // now, so it must not be called again.
        TimeService::SetClock(nullptr);
        // Keeps a request that is still under way from running on past its test.
        Engine::HttpClient::WaitForPendingRequests();
        SaveFixture::TearDown();
    }
    // Steps frames until one of the events came, up to a few seconds of real time.
    void StepUntilAnswered() {
        // The deadline uses real time, because the answer comes from a real server. When it
        // passes, the loop simply ends and the test's own expectations report the missing event.
        const auto deadline = steady_clock::now() + 5s;
        while (!updated && errors == 0 && steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
    }

    std::shared_ptr<TimeService> service;
    std::optional<TimeService::DateTime> updated;
    int errors = 0;
};

} // namespace

TEST(TimeServiceTime, OfflineSecondsComeFromTheTwoTimesAndAreNeverNegative) {
    // From 08:00:00 to 09:30:15 is 5400 + 15 = 5415 seconds. The text puts the month before the
    // day.
    EXPECT_FLOAT_EQ(TimeService::CalculateOfflineTimeInSeconds("12/18/2026 08:00:00", "12/18/2026 09:30:15"), 5415.0f);
    // One second before and one second after midnight, across the change of year.
    EXPECT_FLOAT_EQ(TimeService::CalculateOfflineTimeInSeconds("12/31/2026 23:59:59", "01/01/2027 00:00:01"), 2.0f);
    // The clock set back gives no offline time rather than a negative one.
    EXPECT_EQ(TimeService::CalculateOfflineTimeInSeconds("12/18/2026 09:30:15", "12/18/2026 08:00:00"), 0.0f);
    // Day-first text, month 13, 30 February and hour 24 all give 0 instead of an error. The text
    // is printed on failure to show which entry broke.
    for (const char* bad : {"", "18.12.2026 08:00:00", "13/01/2026 00:00:00", "02/30/2026 00:00:00", "12/18/2026 24:00:00"})
        EXPECT_EQ(TimeService::CalculateOfflineTimeInSeconds(bad, "12/18/2026 09:30:15"), 0.0f) << bad;
    EXPECT_EQ(TimeService::CalculateOfflineTimeInSeconds(std::nullopt, "12/18/2026 09:30:15"), 0.0f);

    EXPECT_EQ(TimeService::FormatTime(At(2026, 12, 18, 8, 5, 9)), "12/18/2026 08:05:09");
    EXPECT_EQ(TimeService::ParseDateTime("2026-12-18T23:59:58.9"), At(2026, 12, 18, 23, 59, 58));
    // The offset is read over, not applied: the result stays 23:59:58 and does not move to
    // 20:59:58.
    EXPECT_EQ(TimeService::ParseDateTime("2026-12-18T23:59:58.1234567+03:00"), At(2026, 12, 18, 23, 59, 58));
    EXPECT_EQ(TimeService::ParseDateTime("T23:59:58"), std::nullopt);
}

TEST_F(TimeServiceTest, EverySaveStampsTheTimeAndALoadMeasuresFromIt) {
    auto now = system_clock::time_point(At(2026, 12, 18, 8, 0, 0).time_since_epoch());
    // The clock captures now by reference, so adding to now further down moves the service's time.
    TimeService::SetClock([&] { return now; });
    EXPECT_EQ(TimeService::Instance(), service);
    // A second service is not the instance while the first lives.
    auto second = Engine::GameObject::Create("Time2")->AddComponent<TimeService>();
    EXPECT_EQ(TimeService::Instance(), service);

    GameRepository repository(std::make_shared<BinaryAesGameStateSaver>("game.save"));
    TimeSaveLoader loader;
    // The repository holds no time record yet, so nothing is measured and no saved time is set.
    loader.LoadGame(repository);
    EXPECT_EQ(service->SecondsPassedFromLastSave(), 0.0f);
    EXPECT_FALSE(service->SavedTime());

    loader.SaveGame(repository);
    EXPECT_EQ(repository.GameState()->at("TimeData"), R"({"LastSaveTime":"12/18/2026 08:00:00"})");
    // 08:00:00 plus this span is 09:30:15, the launch time expected below.
    now += 1h + 30min + 15s;
    loader.LoadGame(repository);
    EXPECT_EQ(service->SavedTime(), "12/18/2026 08:00:00");
    EXPECT_EQ(service->LaunchTime(), "12/18/2026 09:30:15");
    EXPECT_FLOAT_EQ(service->SecondsPassedFromLastSave(), 5415.0f);

    // Another save does not move the measured span until the next load.
    now += 1h;
    loader.SaveGame(repository);
    EXPECT_FLOAT_EQ(service->SecondsPassedFromLastSave(), 5415.0f);

    // Once the instance is gone, the next service created takes its place. The second one, still
    // alive but turned away earlier, does not move up.
    Engine::DestroyImmediate(service->GameObject());
    auto third = Engine::GameObject::Create("Time3")->AddComponent<TimeService>();
    EXPECT_EQ(TimeService::Instance(), third);
}

TEST_F(TimeServiceTest, AValidReplyRaisesTheUpdateWithTheParsedTime) {
    LocalServer server;
    service->SetWorldTimeApiUrl(server.Url("/api/Time/current/zone?timeZone=UTC"));
    service->GetWorldTime_Request();
    StepUntilAnswered();
    EXPECT_EQ(errors, 0);
    ASSERT_TRUE(updated);
    EXPECT_EQ(*updated, At(2026, 12, 18, 23, 59, 58));
    EXPECT_TRUE(log->Contains("webRequest.result: Success"));
}

TEST_F(TimeServiceTest, AReplyThatIsNotJsonRaisesTheErrorEvent) {
    LocalServer server;
    service->SetWorldTimeApiUrl(server.Url("/not-json"));
    service->GetWorldTime_Request();
    StepUntilAnswered();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(updated);
    // The body is logged even though it cannot be parsed.
    EXPECT_TRUE(log->Contains("downloadedHandler: <html>maintenance</html>"));
}

TEST_F(TimeServiceTest, ARequestThatTimesOutRaisesTheErrorEvent) {
    LocalServer server;
    service->SetWorldTimeApiUrl(server.Url("/slow"));
    // Must be set before the request starts for the slow route to run into it.
    service->SetRequestTimeoutSeconds(0.1f);
    service->GetWorldTime_Request();
    StepUntilAnswered();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(updated);
    EXPECT_TRUE(log->Contains("webRequest.result: ConnectionError"));
}
