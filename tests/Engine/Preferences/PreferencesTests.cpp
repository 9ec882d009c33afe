#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Preferences/Preferences.h"
#include "Support/MainLoopPump.h"
#include "Support/TempFolder.h"

using Engine::FileSystem;
using Engine::LogLevel;
using Engine::Preferences;
using TestSupport::TempFolder;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileSystem::Reset();
        Engine::MainLoopQueue::Main().Clear();
        FileSystem::SetPersistentDataPath(_folder.Path().string());
        Preferences::Reset();
        Engine::Log::AddSink(_log);
    }
    void TearDown() override {
        Preferences::Reset();
        FileSystem::Reset();
        Engine::MainLoopQueue::Main().Clear();
        Engine::Log::RemoveSink(_log);
    }

    // What the frame does: pump, and let the write land.
    static void Frame() {
        Engine::MainLoopQueue::Main().Pump();
        FileSystem::WaitForPendingOperations();
        Engine::MainLoopQueue::Main().Pump();
    }

    std::string FilePath() const { return _folder.File("preferences.json"); }
    nlohmann::json FileJson() const { return nlohmann::json::parse(TempFolder::Read(FilePath())); }

    TempFolder _folder;
    std::shared_ptr<Engine::LogCapture> _log = std::make_shared<Engine::LogCapture>();
};

} // namespace

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFileWithTheirTypes) {
    Preferences::SetFloat("SoundVolume", 0.73f);
    Preferences::SetFloat("MusicVolume", 1.0f);
    Preferences::SetInt("AnalyticsManager_FirstLaunch", 1);
    Preferences::SetInt("Negative", -2147483647 - 1);
    Preferences::SetString("CurrentLanguage", "Русский");
    auto save = Preferences::Save();
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return save->IsDone(); }));
    ASSERT_TRUE(save->Result().Success);

    Preferences::Reset(); // a new run reads the file
    EXPECT_EQ(Preferences::GetFloat("SoundVolume"), 0.73f);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 1.0f);
    EXPECT_EQ(Preferences::GetInt("AnalyticsManager_FirstLaunch"), 1);
    EXPECT_EQ(Preferences::GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(Preferences::GetString("CurrentLanguage"), "Русский");
    EXPECT_TRUE(Preferences::HasKey("SoundVolume"));
    EXPECT_FALSE(Preferences::HasKey("Missing"));
    EXPECT_TRUE(_log->Entries().empty());
}

TEST_F(PreferencesTest, AMissingKeyOrAValueOfAnotherTypeGivesTheDefault) {
    Preferences::SetFloat("f", 2.5f);
    Preferences::SetInt("i", 3);
    Preferences::SetString("s", "text");
    EXPECT_EQ(Preferences::GetInt("f", 7), 7);
    EXPECT_EQ(Preferences::GetString("f", "d"), "d");
    EXPECT_EQ(Preferences::GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::GetInt("s"), 0);
    EXPECT_EQ(Preferences::GetFloat("none"), 0.0f);
    EXPECT_EQ(Preferences::GetString("none"), "");
    Preferences::SetInt("f", 4); // a set replaces the value and its type
    EXPECT_EQ(Preferences::GetInt("f"), 4);
    EXPECT_EQ(Preferences::GetFloat("f", -1.0f), -1.0f);
}

TEST_F(PreferencesTest, ChangesReachTheFileAtTheNextPumpInOneWrite) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::SetInt("a", 3);
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_EQ(Engine::MainLoopQueue::Main().PendingCount(), 1u);
    Frame();
    EXPECT_EQ(FileJson(), nlohmann::json::parse(R"({"a": 3, "b": 2})"));

    Preferences::DeleteKey("a");
    Preferences::DeleteKey("never there");
    Frame();
    EXPECT_EQ(FileJson(), nlohmann::json::parse(R"({"b": 2})"));

    Preferences::DeleteAll();
    Frame();
    EXPECT_EQ(FileJson(), nlohmann::json::object());
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_EQ(Preferences::GetInt("AnalyticsManager_FirstLaunch"), 0);
}

TEST_F(PreferencesTest, ResetDropsAPendingWrite) {
    Preferences::SetInt("a", 1);
    Preferences::Reset();
    Frame();
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(PreferencesTest, AMalformedFileIsReportedKeptAsideAndTheStoreStartsEmpty) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{not json", "parse error"},
        {"[1, 2]", "the file does not hold a JSON object"},
        {R"({"a": 1, "b": true})", "\"b\" is not a number or a text"},
        {R"({"big": 4294967296})", "\"big\" is out of range"},
    };
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content);
        _log->Clear();
        Preferences::Reset();
        std::filesystem::remove(FilePath() + ".corrupt");
        TempFolder::Write(FilePath(), content);

        EXPECT_FALSE(Preferences::HasKey("a"));
        const auto errors = _log->Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind("Could not read the preferences in " + FilePath() + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("; the file was kept as " + FilePath() + ".corrupt"), std::string::npos);
        EXPECT_EQ(TempFolder::Read(FilePath() + ".corrupt"), content);
        EXPECT_FALSE(std::filesystem::exists(FilePath()));
    }
    Preferences::SetInt("a", 5);
    Frame();
    EXPECT_EQ(FileJson(), nlohmann::json::parse(R"({"a": 5})"));
}
