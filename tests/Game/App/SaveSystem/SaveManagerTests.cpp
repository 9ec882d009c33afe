/*
 * Tests the key-value store that writes one file per key, together with the list of objects asked
 * to save themselves. Every test points the persistent data path at its own temporary folder, so
 * values pass through real files and nothing remains for the next test. The manager is static,
 * which is why its state has to be reset after each test.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Files/FileSystem.h"
#include "Game/App/SaveSystem/SaveManager.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using App::SaveSystem::ISavableObject;
using App::SaveSystem::SaveManager;

namespace {

// The path must be set before the first call on the manager, and TearDown resets both the manager
// and the file system while the folder still exists.
class SaveManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::FileSystem::SetPersistentDataPath(folder.Path().string());
    }
    void TearDown() override {
        SaveManager::Reset();
        Engine::FileSystem::Reset();
        EngineTest::TearDown();
    }
    // Repeats the store's layout on disk. \"StandartSave\" is spelled as the store spells it and
    // must stay that way for the file checks to match.
    std::string FileOf(const std::string& key) { return folder.Path().string() + "/SavesData/StandartSave/" + key + ".save"; }

    TestSupport::TempFolder folder;
};

// Notes its name in a vector it holds by reference, so that vector has to outlive the recorder.
struct Recorder : ISavableObject {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void SaveData() override { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};

} // namespace

TEST_F(SaveManagerTest, AMissingKeyGivesItsDefaultAndIsStoredSoTheNextLoadReadsIt) {
    EXPECT_FALSE(SaveManager::HaveKey("FPS_Profiler_IsActive"));
    EXPECT_FALSE(SaveManager::Load("FPS_Profiler_IsActive", false));
    EXPECT_TRUE(SaveManager::HaveKey("FPS_Profiler_IsActive"));
    EXPECT_TRUE(std::filesystem::is_regular_file(FileOf("FPS_Profiler_IsActive")));
    // The default is now true, but the stored false wins. This shows that the first Load wrote its
    // default to the file.
    EXPECT_FALSE(SaveManager::Load("FPS_Profiler_IsActive", true));

    SaveManager::Save("count", -123456);
    SaveManager::Save("scale", 0.375f);
    SaveManager::Save("name", std::string("Roman"));
    SaveManager::Save("FPS_Profiler_IsActive", true);
    EXPECT_EQ(SaveManager::Load("count", 0), -123456);
    // 0.375 is exact in binary, so an exact comparison is fine after the round trip.
    EXPECT_EQ(SaveManager::Load("scale", 1.0f), 0.375f);
    EXPECT_EQ(SaveManager::Load("name", std::string()), "Roman");
    EXPECT_TRUE(SaveManager::Load("FPS_Profiler_IsActive", false));
}

TEST_F(SaveManagerTest, AValueOfAnotherKindGivesTheDefaultAndKeepsTheFile) {
    SaveManager::Save("count", 7);
    EXPECT_EQ(SaveManager::Load("count", std::string("none")), "none");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "SaveManager: " + FileOf("count") +
                                                          " holds no value of the kind asked for; the default is used."));
    // The integer is still readable, so the failed read as a string did not overwrite the file
    // with its default.
    EXPECT_EQ(SaveManager::Load("count", 0), 7);
}

TEST_F(SaveManagerTest, ClearingRemovesTheWholeStore) {
    SaveManager::Save("a", 1);
    SaveManager::Save("b", 2);
    SaveManager::ClearSaveData();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SavesData" / "StandartSave"));
    EXPECT_FALSE(SaveManager::HaveKey("a"));
    SaveManager::ClearSaveData(); // nothing left: no error
    for (const auto& entry : log->Entries()) EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
}

TEST_F(SaveManagerTest, SaveAllAsksEachObjectInOrderAndDropsTheOnesThatAreGone) {
    std::vector<std::string> saved;
    auto first = std::make_shared<Recorder>(saved, "first");
    auto gone = std::make_shared<Recorder>(saved, "gone");
    auto last = std::make_shared<Recorder>(saved, "last");
    // InitializeSaveData registers the object with the manager: \"first\" is saved below without
    // an explicit AddSavableObject.
    first->InitializeSaveData();
    gone->InitializeSaveData();
    SaveManager::AddSavableObject(last);
    SaveManager::AddSavableObject(last); // no duplicate check: asked twice
    // This is the last owning pointer in the test. The list must not keep the object alive, so its
    // name is missing from the result.
    gone.reset();
    SaveManager::SaveAll();
    EXPECT_EQ(saved, (std::vector<std::string>{"first", "last", "last"}));
}

TEST_F(SaveManagerTest, AKeyThatIsNotAPlainNameIsRefusedAndReadsItsDefault) {
    // Covers path separators, dots, a space, a drive prefix and the empty key.
    for (const char* key : {"../outside", "a/b", "", "..", "name.save", "sp ace", "C:\\x"}) {
        // Emptied for each key, so the error found below belongs to this one.
        log->Clear();
        SaveManager::Save(key, 5);
        // Save stored 5, so reading the default 9 shows that the value was not kept.
        EXPECT_EQ(SaveManager::Load(key, 9), 9) << key;
        EXPECT_FALSE(SaveManager::HaveKey(key)) << key;
        EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, std::string("SaveManager: the key \"") + key +
                                                               "\" is refused: a key holds only letters, digits, \"_\" and \"-\""))
            << key;
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "outside.save"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "SavesData" / "StandartSave" / "a"));
    // The counterpart: letters, underscores, a hyphen and a digit together are accepted.
    SaveManager::Save("FPS_Profiler_IsActive-2", true);
    EXPECT_TRUE(SaveManager::Load("FPS_Profiler_IsActive-2", false));
}
