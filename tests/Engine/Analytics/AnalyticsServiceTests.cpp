/*
 * Checks what analytics activation and events leave in the engine log and in analytics.log, and
 * that the API key is shown only in masked form. The fixture points the file system at a temporary
 * folder and captures the log; the tests call the service and read the file back through Lines.
 * Service, file system and log are shared by the whole process, so SetUp and TearDown reset them
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Analytics/AnalyticsService.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "Support/TempFolder.h"

using Engine::AnalyticsService;
using Engine::FileSystem;
using Engine::LogLevel;
using TestSupport::TempFolder;

namespace {

const std::string KEY = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Hyphens and the last four characters stay; the rest become asterisks.
const std::string MASKED = "********-****-****-****-********950e";

class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileSystem::Reset();
        FileSystem::SetPersistentDataPath(_folder.Path().string());
        AnalyticsService::Reset();
        Engine::Log::AddSink(_log);
    }
    void TearDown() override {
        FileSystem::Reset();
        // Drops callbacks still queued for the main loop, so none of them runs during a later
        // test.
        Engine::MainLoopQueue::Main().Clear();
        AnalyticsService::Reset();
        Engine::Log::RemoveSink(_log);
    }

    // Waits for pending file work before reading, or the newest records could be absent. The time
    // differs on every run, so it is checked for its form and then removed, which lets tests
    // compare the remaining JSON exactly.
    std::vector<nlohmann::json> Lines() const {
        FileSystem::WaitForPendingOperations();
        std::vector<nlohmann::json> lines;
        std::istringstream in(TempFolder::Read(_folder.File("analytics.log")));
        static const std::regex time(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
        for (std::string line; std::getline(in, line);) {
            // A line that is not valid JSON throws here, which fails the test.
            auto json = nlohmann::json::parse(line);
            EXPECT_TRUE(std::regex_match(json.at("time").get<std::string>(), time)) << line;
            json.erase("time");
            lines.push_back(json);
        }
        return lines;
    }

    // The first eight characters alone also count as a leak, so a partly masked key is caught.
    bool LogMentionsTheKey() const {
        for (const auto& message : _log->Messages())
            if (message.find(KEY) != std::string::npos || message.find(KEY.substr(0, 8)) != std::string::npos) return true;
        return false;
    }

    TempFolder _folder;
    std::shared_ptr<Engine::LogCapture> _log = std::make_shared<Engine::LogCapture>();
};

} // namespace

TEST_F(AnalyticsServiceTest, ActivationRecordsTheLaunchKindWithTheKeyMasked) {
    EXPECT_FALSE(AnalyticsService::IsActive());
    EXPECT_TRUE(AnalyticsService::Activate(KEY, true));
    EXPECT_TRUE(AnalyticsService::IsActive());
    // Activating again while active is accepted and recorded as a second entry.
    EXPECT_TRUE(AnalyticsService::Activate(KEY, false));
    EXPECT_EQ(_log->Messages(LogLevel::Info),
              (std::vector<std::string>{"Analytics: activated with key " + MASKED + " (first launch)",
                                        "Analytics: activated with key " + MASKED + " (update of an earlier installation)"}));
    EXPECT_EQ(Lines(), (std::vector<nlohmann::json>{
                           {{"activate", {{"key", MASKED}, {"firstLaunch", true}}}},
                           {{"activate", {{"key", MASKED}, {"firstLaunch", false}}}},
                       }));
    // Searches the raw file, so the key would be found even outside the fields compared above.
    EXPECT_EQ(TempFolder::Read(_folder.File("analytics.log")).find(KEY), std::string::npos);
    EXPECT_FALSE(LogMentionsTheKey());
}

TEST_F(AnalyticsServiceTest, AMalformedKeyIsRefusedWithoutShowingIt) {
    // The mask keeps length and hyphens, so the error still shows the shape of the bad key. The
    // last two cases have the right length: one ends in g, which is no hexadecimal digit, and the
    // other has its last hyphen one place early, giving groups of 3 and 13.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Analytics: no API key is set"},
        {"0f8fad5bd9cb469fa16570867728950e", "Analytics: the API key ****************************950e is not a valid key"},
        {"0f8fad5b-d9cb-469f-a165-70867728950g", "Analytics: the API key ********-****-****-****-********950g is not a valid key"},
        {"0f8fad5b-d9cb-469f-a16-570867728950e", "Analytics: the API key ********-****-****-***-*********950e is not a valid key"},
    };
    for (const auto& [key, error] : cases) {
        SCOPED_TRACE(key);
        // The capture is shared by all cases; clearing it lets each one expect exactly one
        // message.
        _log->Clear();
        EXPECT_FALSE(AnalyticsService::Activate(key, true));
        EXPECT_FALSE(AnalyticsService::IsActive());
        EXPECT_EQ(_log->Messages(), std::vector<std::string>{error});
    }
    // Waiting first makes sure that a late write would be noticed. A refused key must not even
    // create the file.
    FileSystem::WaitForPendingOperations();
    EXPECT_FALSE(FileSystem::Exists(_folder.File("analytics.log")));
}

TEST_F(AnalyticsServiceTest, EventsReachTheLogFileAndTheEngineLogInOrder) {
    // No Activate call comes first: events are recorded without it.
    AnalyticsService::ReportEvent("Quest Completed", R"({"questId": "q_1"})");
    AnalyticsService::ReportEvent("interface_weapons_set_pistol_01");
    AnalyticsService::ReportEvent("Broken", "{questId}");
    AnalyticsService::ReportEvent("");
    // Five messages come from four calls, because the broken parameters cause a warning and are
    // then reported as raw text. Valid parameters are printed from the parsed JSON, so the space
    // after the colon is gone. The nameless event leaves no record in the file.
    EXPECT_EQ(_log->Messages(), (std::vector<std::string>{
                                    "Analytics event: Quest Completed {\"questId\":\"q_1\"}",
                                    "Analytics event: interface_weapons_set_pistol_01",
                                    "Analytics: the parameters of \"Broken\" are not a JSON object: {questId}",
                                    "Analytics event: Broken {questId}",
                                    "Analytics: an event without a name was not reported",
                                }));
    EXPECT_EQ(Lines(), (std::vector<nlohmann::json>{
                           {{"event", "Quest Completed"}, {"parameters", {{"questId", "q_1"}}}},
                           {{"event", "interface_weapons_set_pistol_01"}},
                           {{"event", "Broken"}, {"rawParameters", "{questId}"}},
                       }));
}

TEST_F(AnalyticsServiceTest, TheKeyComesFromItsSetting) {
    ::setenv(AnalyticsService::API_KEY_SETTING, KEY.c_str(), 1);
    EXPECT_EQ(AnalyticsService::ConfiguredApiKey(), KEY);
    ::unsetenv(AnalyticsService::API_KEY_SETTING);
    // The earlier value is not remembered: once the variable is gone, the key is empty.
    EXPECT_EQ(AnalyticsService::ConfiguredApiKey(), "");
}
