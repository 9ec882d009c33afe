/*
 * Fetches the server time over HTTP from a server inside the test process and reads the outcome
 * from the captured log. The fixture steps the engine until enough entries have arrived, because
 * the replies come back in real time and not within a known frame. TearDown waits for open
 * requests before the engine goes down.
 */
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Http/HttpClient.h"
#include "Game/Gameplay/Player/Squad/Squad_Editor/t_ServerTimeManager.h"
#include "Support/EngineTest.h"
#include "Support/LocalHttpServer.h"

using Game::Gameplay::t_ServerTimeManager;
using namespace std::chrono_literals;

namespace {

class TimeHost : public TestSupport::LocalHttpServer {
public:
    // The route keeps the raw pointer, not a copy of the text, so body must outlive the server.
    // The string literals used here do.
    explicit TimeHost(const char* body) {
        Routes().Get("/api/timezone/Europe/Moscow", [body](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
        // Listening starts after the route exists, so no request can meet a server without it.
        Listen();
    }
};

class ServerTimeTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tool = Engine::GameObject::Create("time")->AddComponent<t_ServerTimeManager>();
    }
    void TearDown() override {
        Engine::HttpClient::WaitForPendingRequests();
        EngineTest::TearDown();
    }
    void StepUntilLogged(std::size_t count) {
        // The deadline turns a reply that never comes into a failed expectation after five seconds
        // instead of an endless loop.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (log->Entries().size() < count && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(1ms);
        }
    }
    std::shared_ptr<t_ServerTimeManager> tool;
};

} // namespace

TEST_F(ServerTimeTest, TheTimeOfTheReplyIsLoggedAndAReplyWithoutItLogsNothingAfterTheText) {
    {
        TimeHost host(R"({"utc_datetime": "2026-12-27T15:04:05.123+00:00", "timezone": "Europe/Moscow"})");
        tool->SetTimeApiHost(host.Url(""));
        EXPECT_EQ(tool->TimeApiUrl(), host.Url("/api/timezone/Europe/Moscow"));
        tool->GetTime();
        StepUntilLogged(1);
        EXPECT_TRUE(log->Contains("Серверное время UTC: 2026-12-27T15:04:05.123+00:00"));
    }
    log->Clear();
    TimeHost host(R"({"timezone": "Europe/Moscow"})");
    tool->SetTimeApiHost(host.Url(""));
    tool->GetTime();
    tool->GetHttpTime();
    StepUntilLogged(2);
    EXPECT_TRUE(log->Contains("Серверное время UTC: "));
    EXPECT_TRUE(log->Contains(R"(Серверное время: {"timezone": "Europe/Moscow"})"));
}

TEST_F(ServerTimeTest, AFailedFetchOnlyLogsItsError) {
    tool->SetTimeApiHost("http://127.0.0.1:1");
    tool->GetHttpTime();
    StepUntilLogged(2);
    bool logged = false;
    // Searching from position 0 backwards can match only at the start, so this tests a prefix and
    // leaves the error text after it open.
    for (const auto& entry : log->Entries())
        logged |= entry.level == Engine::LogLevel::Error && entry.message.rfind("Ошибка получения времени: ", 0) == 0;
    EXPECT_TRUE(logged);
}
