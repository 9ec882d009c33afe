/*
 * Checks that preferences keep their values and types, reach their JSON file in batches and
 * survive bad input. A set or delete changes the store in memory and queues a write on the main
 * loop queue, which a pump starts. Resetting the store forgets what is in memory, so the next read
 * loads the file again; the tests use this to play a new run of the game. Store, file system and
 * queue are static state, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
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
        // gtest builds a new fixture for each test, so every test starts with the path set to the
        // folder of its own fixture.
        FileSystem::SetPersistentDataPath(_folder.Path().string());
        Preferences::Reset();
        Engine::Log::AddSink(_log);
    }
    void TearDown() override {
        Preferences::Reset();
        FileSystem::Reset();
        Engine::MainLoopQueue::Main().Clear();
        // The sink was added to the static log, so it is taken out again before the fixture goes
        // away.
        Engine::Log::RemoveSink(_log);
    }

    // What the frame does: pump, and let the write land.
    static void Frame() {
        // The first pump starts the queued write, the wait lets it finish, and the second pump
        // runs whatever the finished write has queued in turn.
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
    // A whole number saved as a float has to come back as a float. If the file held it like the
    // integer 1 below, GetFloat would give its default of 0.
    Preferences::SetFloat("MusicVolume", 1.0f);
    Preferences::SetInt("AnalyticsManager_FirstLaunch", 1);
    // The smallest int, written as a subtraction because the literal 2147483648 does not fit in an
    // int.
    Preferences::SetInt("Negative", -2147483647 - 1);
    Preferences::SetString("CurrentLanguage", "Русский");
    auto save = Preferences::Save();
    ASSERT_TRUE(TestSupport::PumpUntil([&] { return save->IsDone(); }));
    ASSERT_TRUE(save->Result().Success);

    Preferences::Reset(); // a new run reads the file
    // Compared without a tolerance: the text in the file must read back as the very same float.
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
    // Numbers are not converted between types: the stored int 3 gives the default 1.5 here, not
    // 3.0.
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
    // Three sets share one queued write, which is why the file then holds only the last value of
    // "a".
    EXPECT_EQ(Engine::MainLoopQueue::Main().PendingCount(), 1u);
    Frame();
    EXPECT_EQ(FileJson(), nlohmann::json::parse(R"({"a": 3, "b": 2})"));

    Preferences::DeleteKey("a");
    Preferences::DeleteKey("never there");
    Frame();
    EXPECT_EQ(FileJson(), nlohmann::json::parse(R"({"b": 2})"));

    Preferences::DeleteAll();
    Frame();
    // Deleting everything leaves a file with an empty object, not a missing file.
    EXPECT_EQ(FileJson(), nlohmann::json::object());
    Preferences::Reset();
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_EQ(Preferences::GetInt("AnalyticsManager_FirstLaunch"), 0);
}

TEST_F(PreferencesTest, ResetDropsAPendingWrite) {
    Preferences::SetInt("a", 1);
    Preferences::Reset();
    // The frame gives a write that outlived the reset its chance to create the file.
    Frame();
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(PreferencesTest, AMalformedFileIsReportedKeptAsideAndTheStoreStartsEmpty) {
    // Each content fails in its own way: broken syntax, valid JSON that is not an object, and a
    // number too large for a double. The second string must appear in the logged error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{not json", "parse error"},
        {"[1, 2]", "the file does not hold a JSON object"},
        {R"({"a": 1e400})", "number overflow"},
    };
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content);
        _log->Clear();
        Preferences::Reset();
        // Removes the copy kept from the previous case, so the one read below can only come from
        // this case.
        std::filesystem::remove(FilePath() + ".corrupt");
        TempFolder::Write(FilePath(), content);

        // This first read after the reset loads the file, and so it also produces the error
        // checked next.
        EXPECT_FALSE(Preferences::HasKey("a"));
        const auto errors = _log->Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with start position 0 finds only a match at the very beginning, so this is a
        // starts-with test.
        EXPECT_EQ(errors[0].rfind("Could not read the preferences in " + FilePath() + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("; the file was kept as " + FilePath() + ".corrupt"), std::string::npos);
        EXPECT_EQ(TempFolder::Read(FilePath() + ".corrupt"), content);
        // The bad file is moved aside, not copied, which leaves the path free for the write after
        // the loop.
        EXPECT_FALSE(std::filesystem::exists(FilePath()));
    }
    Preferences::SetInt("a", 5);
    Frame();
    EXPECT_EQ(FileJson(), nlohmann::json::parse(R"({"a": 5})"));
}

TEST_F(PreferencesTest, AValueThatCannotBeWrittenIsRefusedAndABadEntryFallsBackAlone) {
    Preferences::SetFloat("SoundVolume", 0.5f);
    Preferences::SetInt("Level", 3);
    // None of the three has a JSON form. Each is refused with its own warning, and the 0.5 set
    // before stays.
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()})
        Preferences::SetFloat("SoundVolume", bad);
    EXPECT_EQ(_log->Messages(LogLevel::Warning),
              std::vector<std::string>(3, "Preferences: the value of \"SoundVolume\" is not a finite number; it is not stored"));
    Frame();
    Preferences::Reset();
    EXPECT_EQ(Preferences::GetFloat("SoundVolume"), 0.5f);
    EXPECT_EQ(Preferences::GetInt("Level"), 3);

    // A file written by hand or by an older build: each bad entry alone takes its default.
    TempFolder::Write(FilePath(), R"({"a": 1, "b": true, "big": 4294967296, "huge": 1e300, "none": null,
        "list": [1], "c": "text", "d": 0.25, "e": 18446744073709551615})");
    // Makes the next read load this file. In it 4294967296 is 2^32 and 18446744073709551615 is
    // 2^64 - 1, both beyond an int, while 1e300 fits a double but not a float.
    Preferences::Reset();
    _log->Clear();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetString("c"), "text");
    EXPECT_EQ(Preferences::GetFloat("d"), 0.25f);
    for (const char* key : {"b", "big", "huge", "none", "list", "e"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
    EXPECT_TRUE(_log->Messages(LogLevel::Error).empty());
    const std::string in = " in " + FilePath() + " ";
    // The warnings come in key order, not in the order of the file, so "e" stands before "huge"
    // although it is written last.
    EXPECT_EQ(_log->Messages(LogLevel::Warning),
              (std::vector<std::string>{
                  "Preferences: \"b\"" + in + "is not a number or a text; it reads its default",
                  "Preferences: \"big\"" + in + "is out of range; it reads its default",
                  "Preferences: \"e\"" + in + "is out of range; it reads its default",
                  "Preferences: \"huge\"" + in + "is out of range; it reads its default",
                  "Preferences: \"list\"" + in + "is not a number or a text; it reads its default",
                  "Preferences: \"none\"" + in + "is not a number or a text; it reads its default",
              }));
    // Unlike a file that does not parse, one with single bad entries stays where it is.
    EXPECT_TRUE(std::filesystem::exists(FilePath()));
}
