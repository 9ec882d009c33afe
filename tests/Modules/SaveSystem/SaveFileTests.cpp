/*
 * Runs the save system from typed records down to files in a data folder. GameRepository holds the
 * state in memory, PatchGameStateSaver brings a loaded state up to the current version, and
 * BinaryAesGameStateSaver turns it into an encrypted SaveBody on disk. Loads and saves are tasks,
 * which Run carries to their result. The central rule under test is that a load that fails without
 * giving a state makes the repository refuse later saves, so a file it could not read stays as it
 * was. Damage is treated differently: the bytes are copied aside and play goes on from an empty
 * state.
 */
#include "GameSourceDir.h"
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/FolderAssetSource.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Files/DataFolderLock.h"
#include "Engine/Preferences/Preferences.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/GameRepository.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/Patches/ResourcesPatchCatalog.h"
#include "Modules/SaveSystem/PreferencesGameStateSaver.h"
#include "Modules/SaveSystem/SaveBody.h"
#include "Modules/SaveSystem/SaveLoadSettings.h"
#include "Support/SaveFixture.h"

using namespace Modules::SaveSystem;
using Modules::SaveSystem::Extensions::Result;

namespace {

// Adds the game's own assets folder as the main asset database, because the patch catalog and the
// shipped settings are loaded from there.
class SaveFile : public EngineTesting::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        Engine::AssetDatabase::SetMain(std::make_shared<Engine::AssetDatabase>(
            std::make_shared<Engine::FolderAssetSource>(std::string(GAME_SOURCE_DIR) + "/assets")));
    }
    // Undoes SetUp in reverse order; the database is static and would otherwise stay in place for
    // the next test.
    void TearDown() override {
        Engine::AssetDatabase::SetMain(nullptr);
        SaveFixture::TearDown();
    }

    // Takes the state by value, so the caller's object, such as SAMPLE, is not shared with the
    // saver.
    Result<> Save(IGameStateSaver& saver, GameState state) {
        return Run(saver.SaveState(std::make_shared<GameState>(std::move(state))));
    }
    // Reads the raw file past the saver, so tests can compare ciphertext byte for byte. Overwrite
    // is its counterpart for planting damage.
    std::string Bytes(const std::string& name) const { return TestSupport::TempFolder::Read(DataFile(name)); }
    void Overwrite(const std::string& name, const std::string& bytes) const {
        TestSupport::TempFolder::Write(DataFile(name), bytes);
    }
    // Wraps the plain file saver for settings.save. With version 2 the patches are looked up as
    // SettingSavePatchV1 and SettingSavePatchV2 in SettingPatches.
    std::shared_ptr<PatchGameStateSaver> SettingsSaver(int version) {
        return std::make_shared<PatchGameStateSaver>(version, std::make_shared<BinaryAesGameStateSaver>("settings.save"),
                                                     std::make_shared<ResourcesPatchCatalog>("SettingPatches", "SettingSavePatchV"));
    }
};

const GameState SAMPLE{{"GameInfoSaveData", R"({"IsGameStarted":true,"SceneIndex":2})"},
                       {"NotesSaveData", R"({"Text":"Записка: «вода кончилась»"})"},
                       {"", "empty key"},
                       {"EmptyValue", ""}};

} // namespace

// A missing file counts as a first launch, not as an error: the load succeeds with an empty,
// non-null state and creates the file.
TEST_F(SaveFile, FirstLaunchWritesAnEmptyStateAndGivesIt) {
    BinaryAesGameStateSaver saver("settings.save");
    EXPECT_EQ(saver.SavePath(), DataFile("settings.save"));
    EXPECT_FALSE(saver.HasState());
    Result<GameStatePtr> loaded = Run(saver.LoadState());
    ASSERT_TRUE(loaded.Success);
    ASSERT_TRUE(loaded.Value);
    EXPECT_TRUE(loaded.Value->empty());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Info, "Файл сохранения не найден: " + DataFile("settings.save")));
    EXPECT_TRUE(saver.HasState());
    // The ciphertext is the body rounded up to the next block, with a full block added to an exact
    // multiple. An empty state has a 14-byte body (4 + 2 + 4 and the 4-byte checksum), so the file
    // is 16 bytes.
    EXPECT_EQ(Bytes("settings.save").size(), 16u * ((SaveBody::Write({}).size() / 16) + 1));

    saver.ClearState();
    EXPECT_FALSE(saver.HasState());
}

TEST_F(SaveFile, RoundTripsAStateAndEqualStatesGiveEqualFiles) {
    BinaryAesGameStateSaver saver("game.save");
    ASSERT_TRUE(Save(saver, SAMPLE).Success);
    const std::string first = Bytes("game.save");
    EXPECT_EQ(first.size() % 16, 0u);
    Result<GameStatePtr> loaded = Run(saver.LoadState());
    ASSERT_TRUE(loaded.Success);
    EXPECT_EQ(*loaded.Value, SAMPLE);

    // Saving what was just loaded must leave the file byte for byte the same.
    ASSERT_TRUE(Save(saver, *loaded.Value).Success);
    EXPECT_EQ(Bytes("game.save"), first);
}

// All three saves are asked for before any of them is run to its end, so the order of the requests
// must decide what the file holds.
TEST_F(SaveFile, OverlappingSavesLeaveTheLastRequestedState) {
    BinaryAesGameStateSaver saver("game.save");
    auto first = saver.SaveState(std::make_shared<GameState>(GameState{{"n", "1"}}));
    auto state = std::make_shared<GameState>(GameState{{"n", "2"}});
    // This state object is changed right after the call, while its write may still be waiting; the
    // third save must win regardless.
    auto second = saver.SaveState(state);
    (*state)["n"] = "changed after the call";
    auto third = saver.SaveState(std::make_shared<GameState>(GameState{{"n", "3"}}));
    Run(std::move(first));
    Run(std::move(second));
    Run(std::move(third));
    EXPECT_EQ(*Run(saver.LoadState()).Value, (GameState{{"n", "3"}}));
}

TEST_F(SaveFile, ABurstOfSavesJoinsTheWriteThatWaitsAndEachHearsOfTheWriteThatCarriedIt) {
    BinaryAesGameStateSaver saver("game.save");
    // Hold the file thread (one thread, jobs in order) so no write of the burst can finish during
    // it, however slow the run: the first write is queued, has not started, and every later save joins it.
    std::promise<void> gate;
    // A shared future, because std::function needs a copyable callable and a plain std::future
    // cannot be copied into the lambda.
    std::shared_future<void> opened = gate.get_future().share();
    Engine::FileSystem::WriteAllBytesAsync(Engine::FileSystem::DataFilePath("held.bin"), std::function<Engine::Bytes()>([opened] {
                                               opened.wait();
                                               return Engine::Bytes{};
                                           }));
    // Read after the holding write was asked for, so that one stays out of the count.
    const std::uint64_t before = Engine::FileSystem::WritesAsked();
    std::vector<Engine::Task<Result<>>> saves;
    for (int i = 1; i <= 10; ++i)
        saves.push_back(saver.SaveState(std::make_shared<GameState>(GameState{{"n", std::to_string(i)}})));
    // Ten saves, one write: saves 2 to 10 replace what the waiting write will carry instead of
    // queueing their own.
    EXPECT_EQ(Engine::FileSystem::WritesAsked() - before, 1u);
    // Must come before the first Run below: the load waits for the queued write, which waits
    // behind this gate.
    gate.set_value();
    // A reader of the file, through another saver too, waits for the write that waits.
    EXPECT_EQ(*Run(BinaryAesGameStateSaver("game.save").LoadState()).Value, (GameState{{"n", "10"}}));
    // Each caller gets its own result, though a single write served all ten.
    for (auto& save : saves) EXPECT_TRUE(Run(std::move(save)).Success);
    EXPECT_EQ(Engine::FileSystem::WritesAsked() - before, 1u);

    // A write that fails fails only the saves it carried; a later one carries the newer states.
    Engine::FileSystem::SetFailingWriteStep(Engine::FileWriteStep::Write);
    auto failing = saver.SaveState(std::make_shared<GameState>(GameState{{"n", "11"}}));
    // Lets the failing write finish while the fault is still switched on. Otherwise saves 12 and
    // 13 could join it, or it could run after the fault is cleared and succeed.
    Engine::FileSystem::WaitForPendingOperations();
    Engine::FileSystem::SetFailingWriteStep(Engine::FileWriteStep::None);
    auto second = saver.SaveState(std::make_shared<GameState>(GameState{{"n", "12"}}));
    auto third = saver.SaveState(std::make_shared<GameState>(GameState{{"n", "13"}}));
    EXPECT_FALSE(Run(std::move(failing)).Success);
    EXPECT_TRUE(Run(std::move(second)).Success);
    EXPECT_TRUE(Run(std::move(third)).Success);
    EXPECT_EQ(*Run(saver.LoadState()).Value, (GameState{{"n", "13"}}));

    // A save asked for once the others are done writes at once.
    const std::uint64_t settled = Engine::FileSystem::WritesAsked();
    EXPECT_TRUE(Run(saver.SaveState(std::make_shared<GameState>(GameState{{"n", "14"}}))).Success);
    EXPECT_EQ(Engine::FileSystem::WritesAsked() - settled, 1u);
}

// Each case goes through one cycle: plant the bytes, load under the case's key text, check the
// copy set aside, then save and load afresh.
TEST_F(SaveFile, ADamagedFileIsKeptAsideAndTheGameGoesOnFromAnEmptyState) {
    BinaryAesGameStateSaver saver("game.save");
    ASSERT_TRUE(Save(saver, SAMPLE).Success);
    const std::string good = Bytes("game.save");
    // The key text belongs to the case because a sound file under the wrong key must be handled
    // like broken bytes.
    struct Case {
        const char* name;
        std::string bytes;
        const char* keyText;
    };
    std::string flipped = good;
    // The file has 12 blocks and the changed byte is in the middle. In CBC the change spoils its
    // own block and one bit pattern in the next, so the padding at the end still passes and the
    // checksum inside the body has to refuse it.
    flipped[flipped.size() / 2] ^= 0x20;
    // An empty file is damage, unlike a missing one, which counts as a first launch.
    const Case cases[] = {
        {"truncated by one byte", good.substr(0, good.size() - 1), KEY_TEXT},
        {"a flipped byte", flipped, KEY_TEXT},
        {"a wrong key", good, "another key text entirely......."},
        {"zero length", "", KEY_TEXT},
    };
    int copy = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number goes up with each damaged load, so the cases leave .bad.1 to .bad.4.
        const std::string kept = "game.save.bad." + std::to_string(++copy);
        Overwrite("game.save", c.bytes);
        AesEncryptionUtils::SetKeyText(c.keyText);
        // Cleared just before the load, so that the single error counted below comes from this
        // load.
        log->Clear();
        Result<GameStatePtr> loaded = Run(saver.LoadState());
        EXPECT_FALSE(loaded.Success);
        EXPECT_NE(loaded.Error.find("is damaged"), std::string::npos) << loaded.Error;
        // The load reports failure yet still gives an empty state to play on from. Failures that
        // must block saving give a null state instead, as with the version "2b" further down.
        ASSERT_TRUE(loaded.Value);
        EXPECT_TRUE(loaded.Value->empty());
        EXPECT_EQ(Bytes(kept), c.bytes);
        // The bytes are copied, not moved: the damaged file stays in place until the next save
        // replaces it.
        EXPECT_EQ(Bytes("game.save"), c.bytes);
        ASSERT_EQ(log->Messages(Engine::LogLevel::Error).size(), 1u);
        EXPECT_NE(log->Messages(Engine::LogLevel::Error)[0].find(" It is kept as " + DataFile(kept) + ";"), std::string::npos);

        // The next save writes a fresh file and leaves the copy aside alone.
        AesEncryptionUtils::SetKeyText(KEY_TEXT);
        ASSERT_TRUE(Save(saver, GameState{{"fresh", "1"}}).Success);
        EXPECT_EQ(*Run(saver.LoadState()).Value, (GameState{{"fresh", "1"}}));
        EXPECT_EQ(Bytes(kept), c.bytes);
    }
}

// Copies are numbered upwards, so a second damaged load cannot overwrite the first copy, which may
// be the player's real progress read under a wrong key.
TEST_F(SaveFile, ALaterDamageNeverReplacesTheCopyOfAnEarlierOne) {
    BinaryAesGameStateSaver saver("game.save");
    ASSERT_TRUE(Save(saver, SAMPLE).Success);
    const std::string good = Bytes("game.save");
    // A run under another key text: the good file reads as damaged and goes aside; that run
    // writes a fresh file under its key.
    AesEncryptionUtils::SetKeyText("another key text entirely.......");
    EXPECT_FALSE(Run(saver.LoadState()).Success);
    ASSERT_TRUE(Save(saver, GameState{{"other", "key"}}).Success);
    const std::string other = Bytes("game.save");
    // Back on the right key, that fresh file is the damaged one now.
    AesEncryptionUtils::SetKeyText(KEY_TEXT);
    EXPECT_FALSE(Run(saver.LoadState()).Success);
    EXPECT_EQ(Bytes("game.save.bad.1"), good);
    EXPECT_EQ(Bytes("game.save.bad.2"), other);

    // The copies are bounded: the newest five stay, the oldest goes first.
    for (int i = 0; i < 4; ++i) {
        // Eight characters are no whole cipher block, so each round fails to decrypt. The four
        // rounds make copies 3 to 6, and the sixth pushes out .bad.1.
        Overwrite("game.save", "damage " + std::to_string(i));
        EXPECT_FALSE(Run(saver.LoadState()).Success);
    }
    // Numbers are not reused after the oldest copy goes. The lock file is there because the saver
    // has taken the data folder into use.
    const std::vector<std::string> expected{"game.save", "game.save.bad.2", "game.save.bad.3", "game.save.bad.4",
                                            "game.save.bad.5", "game.save.bad.6", "instance.lock"};
    EXPECT_EQ(Engine::FileSystem::FileNamesIn(folder.Path().string()), expected);
    EXPECT_EQ(Bytes("game.save.bad.6"), "damage 3");
}

TEST_F(SaveFile, AFolderInTheSaveFilesPlaceFailsTheLoadAndSavesAreRefusedWithWhy) {
    // The folder has content, so it cannot be removed or replaced as an empty one could.
    std::filesystem::create_directories(DataFile("game.save") + "/inside");
    GameRepository repository(std::make_shared<BinaryAesGameStateSaver>("game.save"));
    const Result<> loaded = Run(repository.LoadState());
    const std::string why = "The save file " + DataFile("game.save") + " cannot be loaded: it is a folder, not a file.";
    EXPECT_FALSE(loaded.Success);
    EXPECT_EQ(loaded.Error, why);
    EXPECT_FALSE(repository.GameState());
    // A folder under that name must not pass for a missing file, or the load would be treated as a
    // first launch.
    EXPECT_FALSE(log->Contains(Engine::LogLevel::Info, "Файл сохранения не найден: " + DataFile("game.save")));
    const Result<> saved = Run(repository.SaveState());
    EXPECT_FALSE(saved.Success);
    // The refused save repeats the reason of the failed load, so the player learns why nothing is
    // written.
    EXPECT_EQ(saved.Error, "The save file was not loaded, so it is kept as it is and this save is refused. " + why);
    EXPECT_TRUE(std::filesystem::is_directory(DataFile("game.save")));

    // Moved away, the next start begins afresh.
    std::filesystem::remove_all(DataFile("game.save"));
    // The same repository object recovers: a load that succeeds lifts the earlier refusal.
    EXPECT_TRUE(Run(repository.LoadState()).Success);
    EXPECT_TRUE(Run(repository.SaveState()).Success);

    // A link that leads nowhere it can read is no save file either.
    std::filesystem::remove(DataFile("game.save"));
    // A link to itself: the name exists, but following it never reaches a file. The old file is
    // removed first because a link cannot be created over an existing name.
    std::filesystem::create_symlink(DataFile("game.save"), DataFile("game.save"));
    EXPECT_EQ(Run(repository.LoadState()).Error,
              "The save file " + DataFile("game.save") + " cannot be loaded: it is not a regular file.");
}

TEST_F(SaveFile, ASecondProcessOnTheDataFolderIsToldItIsInUseAndAStaleLockIsTakenOver) {
    const std::string lock = DataFile(Engine::DataFolderLock::FILE_NAME);
    // Another process: a lock of its own open file, with its id in the file.
    TestSupport::TempFolder::Write(lock, "4711\n");
    // flock locks belong to the open file, not to the process. A descriptor from a separate open
    // therefore conflicts with the game's own lock just as another process would, without a fork.
    const int other = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    BinaryAesGameStateSaver saver("game.save");
    // Written straight through the saver, to give the refused repository a file that it must leave
    // unchanged.
    ASSERT_TRUE(Save(saver, SAMPLE).Success);
    const std::string before = Bytes("game.save");
    GameRepository repository(std::make_shared<BinaryAesGameStateSaver>("game.save"));
    const Result<> loaded = Run(repository.LoadState());
    // The number in the message comes from the text of the lock file, written above as 4711.
    EXPECT_EQ(loaded.Error, "The save file " + DataFile("game.save") + " cannot be loaded: the data folder " +
                                folder.Path().string() + "/ is in use by another game process (4711).");
    EXPECT_FALSE(Run(repository.SaveState()).Success);
    EXPECT_EQ(Bytes("game.save"), before);

    // That process ends: its lock is gone with it, its id stays in the file; this one takes over.
    ::close(other);
    EXPECT_TRUE(Run(repository.LoadState()).Success);
    EXPECT_EQ(Bytes(Engine::DataFolderLock::FILE_NAME), std::to_string(::getpid()) + "\n");
    // Releasing also deletes the lock file, so a clean exit leaves no id behind.
    Engine::DataFolderLock::ReleaseAll();
    EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(SaveFile, AFileOfALaterFormatIsRefusedAndKept) {
    BinaryAesGameStateSaver saver("game.save");
    Engine::Bytes body = SaveBody::Write(SAMPLE);
    // Byte 4 is the low byte of the format version.
    body[4] = SaveBody::FORMAT_VERSION + 1;
    const std::uint32_t crc = SaveBody::Crc32(std::span(body).first(body.size() - 4));
    // Writes the checksum again, lowest byte first, over all but the last four bytes. The body is
    // then sound except for its version, and the load must refuse it for that alone.
    for (int i = 0; i < 4; ++i) body[body.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    const Engine::Bytes cipher = AesEncryptionUtils::Encrypt(body);
    Overwrite("game.save", std::string(cipher.begin(), cipher.end()));

    GameRepository repository(std::make_shared<BinaryAesGameStateSaver>("game.save"));
    Result<> loaded = Run(repository.LoadState());
    EXPECT_FALSE(loaded.Success);
    // No state is given, unlike for a damaged file: going on from an empty one would let the next
    // save overwrite progress made in a later version.
    EXPECT_FALSE(repository.GameState());
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, GameRepository::ABSENT_STATE_ERROR));
    EXPECT_FALSE(Run(repository.SaveState()).Success);
    EXPECT_EQ(Bytes("game.save"), std::string(cipher.begin(), cipher.end()));
}

TEST_F(SaveFile, SettingsPatchesRunOneVersionAtATime) {
    BinaryAesGameStateSaver file("settings.save");
    // No "version" entry, so the patches start from 1.
    ASSERT_TRUE(Save(file, GameState{{"SettingsSaveData", R"({"MusicVolume":0.5,"LanguageIndex":2})"}}).Success);
    auto saver = SettingsSaver(2);
    log->Clear();
    Result<GameStatePtr> loaded = Run(saver->LoadState());
    ASSERT_TRUE(loaded.Success) << loaded.Error;
    // Patch 1 moves LanguageIndex into a record of its own, and patch 2 adds AimModeIndex to what
    // remains. The version is not part of the loaded state yet; saving puts it in.
    EXPECT_EQ(*loaded.Value, (GameState{{"LanguageSaveData", R"({"LanguageIndex":2})"},
                                        {"SettingsSaveData", R"({"MusicVolume":0.5,"AimModeIndex":0})"}}));
    const std::vector<std::string> expected{
        "<color=#FF2400>PatchGameStateSaver LoadState</color>",
        "<color=#FF00F6>PatchGameStateSaver Version: </color>1/2",
        "<color=#fff50a>ResourcesPatchCatalog LoadPatch: _directory = </color>SettingPatches<color=#fff50a> _prefix = "
        "</color>SettingSavePatchV<color=#fff50a> _version = </color>1",
        "<color=#fff50a>Apply patch: </color>SettingSavePatchV1",
        "Find LanguageIndex in settings 2",
        "[SavePatch] Перенос LanguageIndex = 2 завершён.",
        "<color=#FF00F6>PatchGameStateSaver Version: </color>2/2",
        "<color=#fff50a>ResourcesPatchCatalog LoadPatch: _directory = </color>SettingPatches<color=#fff50a> _prefix = "
        "</color>SettingSavePatchV<color=#fff50a> _version = </color>2",
        "<color=#fff50a>Apply patch: </color>SettingSavePatchV2",
        "[SavePatch] Добавление AimModeIndex = 0 завершёно.",
    };
    // Compares the whole log, so a patch that is skipped, repeated or run out of order fails here.
    EXPECT_EQ(log->Messages(), expected);

    // A save stamps the current version; loading it again runs no patch.
    ASSERT_TRUE(Run(saver->SaveState(loaded.Value)).Success);
    // Reads through the plain file saver, since the patching one would act on the version itself.
    EXPECT_EQ(Run(file.LoadState()).Value->at("version"), "2");
    log->Clear();
    ASSERT_TRUE(Run(saver->LoadState()).Success);
    // The stored version equals the wanted one, so the log stops after the opening line.
    EXPECT_EQ(log->Messages(), std::vector<std::string>{"<color=#FF2400>PatchGameStateSaver LoadState</color>"});
}

TEST_F(SaveFile, ANewEmptyStateTakesTheCurrentVersionWithoutPatches) {
    auto saver = SettingsSaver(2);
    Result<GameStatePtr> loaded = Run(saver->LoadState());
    ASSERT_TRUE(loaded.Success);
    // An empty state has nothing to convert, so it is stamped with version 2 at once. Left without
    // a version, it would look like the old settings in the test above.
    EXPECT_EQ(*loaded.Value, (GameState{{"version", "2"}}));
    EXPECT_FALSE(log->Contains("<color=#FF00F6>PatchGameStateSaver Version: </color>1/2"));
}

TEST_F(SaveFile, AMissingPatchFailsTheLoadAndEverySaveIsRefusedWithTheFileKept) {
    BinaryAesGameStateSaver file("settings.save");
    ASSERT_TRUE(Save(file, GameState{{"SettingsSaveData", R"({"MusicVolume":0.5})"}, {"version", "2"}}).Success);
    const std::string before = Bytes("settings.save");
    // The file is at version 2 and the saver wants 3, so patch 3 alone is needed, and the catalog
    // has none.
    GameRepository repository(SettingsSaver(3));
    log->Clear();
    Result<> loaded = Run(repository.LoadState());
    EXPECT_FALSE(loaded.Success);
    EXPECT_EQ(loaded.Error, "Patch of version 3 is not found!");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error,
                              "PatchGameStateSaver<color=#FF2400>Patch is not found!!! Version: </color>3/3"));
    EXPECT_FALSE(repository.GameState());

    // Tried twice, because the first refusal must not leave behind a state that the second save
    // would write.
    for (int i = 0; i < 2; ++i) {
        log->Clear();
        Result<> saved = Run(repository.SaveState());
        EXPECT_FALSE(saved.Success);
        EXPECT_FALSE(saved.Error.empty());
        EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, GameRepository::ABSENT_STATE_ERROR));
    }
    EXPECT_EQ(Bytes("settings.save"), before);
}

TEST_F(SaveFile, AVersionThatIsNotANumberFailsTheLoad) {
    BinaryAesGameStateSaver file("settings.save");
    // The whole text must be a number; reading just the leading digit would give 2, the current
    // version, and let the file through.
    ASSERT_TRUE(Save(file, GameState{{"SettingsSaveData", "{}"}, {"version", "2b"}}).Success);
    Result<GameStatePtr> loaded = Run(SettingsSaver(2)->LoadState());
    EXPECT_FALSE(loaded.Success);
    EXPECT_FALSE(loaded.Value);
}

namespace {
// A small record for the typed access of the repository; absent fields take these defaults.
struct NoteRecord {
    std::string Text;
    int Count = 0;
};
// Built before main runs, so the type is known when a test starts. It ties the JSON names to the
// members; the key in the state is the bare type name "NoteRecord", without the prefix given here.
const Engine::TypeRegistration<NoteRecord> s_note{"SaveFileTests::NoteRecord", [](auto type) {
    type.Field("Text", &NoteRecord::Text);
    type.Field("Count", &NoteRecord::Count);
}};
} // namespace

TEST_F(SaveFile, TheRepositoryGivesTypedRecords) {
    GameRepository repository(std::make_shared<BinaryAesGameStateSaver>("game.save"));
    NoteRecord note{"x", 5};
    log->Clear();
    EXPECT_FALSE(repository.TryGetData(note));
    // A failed lookup resets the caller's record: "x" is gone, so no old value can be mistaken for
    // loaded data.
    EXPECT_EQ(note.Text, "");
    EXPECT_TRUE(log->Messages().empty());
    EXPECT_THROW(repository.GetData<NoteRecord>(), Engine::KeyNotFoundException);

    repository.SetData(NoteRecord{"first", 1});
    repository.SetData(NoteRecord{"второй", 2});
    // The key comes from the type, so the second record replaces the first instead of adding an
    // entry.
    EXPECT_EQ(repository.GameState()->size(), 1u);
    EXPECT_EQ(repository.GameState()->at("NoteRecord"), R"({"Text":"второй","Count":2})");
    // Fields the record does not know are passed over; absent ones keep their defaults.
    repository.SetState(std::make_shared<GameState>(GameState{{"NoteRecord", R"({"Legacy":true,"Text":"old"})"}}));
    EXPECT_EQ(repository.GetData<NoteRecord>().Text, "old");
    EXPECT_EQ(repository.GetData<NoteRecord>().Count, 0);
    repository.SetState(std::make_shared<GameState>(GameState{{"NoteRecord", "not json"}}));
    // Text that does not parse raises a different exception from a missing key, so callers can
    // tell the two apart.
    EXPECT_THROW(repository.GetData<NoteRecord>(), Engine::InvalidOperationException);

    // The broken text is no obstacle to saving: the repository keeps records as plain strings and
    // parses them when asked for.
    ASSERT_TRUE(Run(repository.SaveState()).Success);
    EXPECT_TRUE(repository.HasSave());
    repository.ClearSave();
    EXPECT_TRUE(log->Contains("GameRepository ClearState!"));
    EXPECT_FALSE(repository.HasSave());
    // Clearing leaves an empty state, not a null one, which is why the save that follows is
    // accepted.
    EXPECT_TRUE(repository.GameState()->empty());
    ASSERT_TRUE(Run(repository.SaveState()).Success);
    EXPECT_TRUE(repository.HasSave());
}

TEST_F(SaveFile, TheShippedSettingsNameAKeyTextAndAPatchForEveryVersion) {
    auto settings = Engine::AssetDatabase::Main()->Load<SaveLoadSettings>("Configs/SaveLoadSettings.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->GameSaveFileName, "game.save");
    EXPECT_EQ(settings->SettingSaveFileName, "settings.save");
    EXPECT_EQ(settings->OffersSaveFileName, "offers.save");
    // Exactly 32 characters, so the key is neither padded nor cut.
    EXPECT_EQ(settings->SaveKeyText.size(), 32u);
    // Also proves the text is ASCII, as SetKeyText throws otherwise.
    EXPECT_NO_THROW(AesEncryptionUtils::SetKeyText(settings->SaveKeyText));
    const struct {
        const char* folder;
        const char* prefix;
        int version;
    } files[] = {{"GamePatches", "GameSavePatchV", settings->GameSaveVersion},
                 {"SettingPatches", "SettingSavePatchV", settings->SettingSaveVersion},
                 {"SettingPatches", "OffersSavePatchV", settings->OffersSaveVersion}};
    for (const auto& file : files) {
        ResourcesPatchCatalog catalog(file.folder, file.prefix);
        // Versions count from 1 and each needs its patch, since an old save passes through them
        // one by one.
        for (int v = 1; v <= file.version; ++v) EXPECT_TRUE(Run(catalog.LoadPatch(v)).Success) << catalog.PatchPath(v);
        // The first number past the configured version must have no patch, so adding a patch
        // without raising the version in the settings fails here.
        EXPECT_FALSE(Run(catalog.LoadPatch(file.version + 1)).Success);
    }
}

TEST_F(SaveFile, ThePreferenceSaverKeepsTheStateUnderOneKey) {
    // Preferences are static and outlive the test, so they are emptied both before and after.
    Engine::Preferences::Reset();
    PreferencesGameStateSaver saver;
    // With nothing stored this saver fails the load, where the file saver would begin with an
    // empty state.
    EXPECT_FALSE(Run(saver.LoadState()).Success);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "PreferencesGameStateSaver<color=#FF2400>_gameState is null!!!</color>"));
    ASSERT_TRUE(Run(saver.SaveState(std::make_shared<GameState>(SAMPLE))).Success);
    EXPECT_TRUE(saver.HasState());
    EXPECT_EQ(*Run(saver.LoadState()).Value, SAMPLE);
    Engine::Preferences::SetString("Other", "x");
    saver.ClearState();
    EXPECT_FALSE(saver.HasState());
    // ClearState empties the whole preference store, so keys set by others go too.
    EXPECT_FALSE(Engine::Preferences::HasKey("Other"));
    Engine::Preferences::Reset();
}
