/*
 * Runs asynchronous reads, writes and appends against a real temporary folder and checks their
 * results, the log and what is left on disk. An operation has two stages: waiting for pending
 * operations finishes the disk work, but the result and the Then callbacks arrive only when the
 * main loop queue is pumped. The file system, that queue and the log are shared by the whole
 * process, so the fixture sets them up and clears them around its tests. The last test works
 * without the fixture and restores the environment variables it changes itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Support/MainLoopPump.h"
#include "Support/TempFolder.h"

using Engine::Bytes;
using Engine::FileReadResult;
using Engine::FileResult;
using Engine::FileSystem;
using Engine::FileWriteStep;
using Engine::LogLevel;
using TestSupport::PumpUntil;
using TestSupport::TempFolder;

namespace {

// gtest builds a new fixture object for each test, so each starts with its own folder and an empty
// log. Members are destroyed after TearDown, so the folder is still on disk while TearDown resets
// and pumps.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset puts the data path back to its default, so it has to run before the temporary
        // folder is set; the other way round the setting would be lost.
        FileSystem::Reset();
        FileSystem::SetPersistentDataPath(_folder.Path().string());
        Engine::Log::AddSink(_log);
    }
    void TearDown() override {
        FileSystem::Reset();
        // Pumping while the sink is still attached runs this test's leftover completions here
        // instead of in the next test.
        Engine::MainLoopQueue::Main().Pump();
        Engine::Log::RemoveSink(_log);
    }

    template <class R>
    R Finish(const Engine::AsyncResultPtr<R>& operation) {
        // EXPECT is used because gtest's ASSERT macros only work in functions that return void. A
        // timeout therefore marks the test as failed, and Result is still asked for.
        EXPECT_TRUE(PumpUntil([&] { return operation->IsDone(); }));
        return operation->Result();
    }

    TempFolder _folder;
    std::shared_ptr<Engine::LogCapture> _log = std::make_shared<Engine::LogCapture>();
};

} // namespace

TEST_F(FileSystemTest, WriteThenReadGivesTheSameBytesAndCompletesOnlyWhenTheLoopPumps) {
    const std::string path = FileSystem::DataFilePath("data.bin");
    EXPECT_EQ(path, _folder.File("data.bin"));
    // The zero bytes would cut the data short if it passed through a C string, and 0xFF is not
    // valid UTF-8, so any handling as text would show.
    const Bytes bytes{0x00, 0xFF, 0x10, 0x00, 0x7F};

    auto write = FileSystem::WriteAllBytesAsync(path, bytes);
    bool called = false;
    write->Then([&](const FileResult& r) { called = r.Success; });
    // Finishes the disk work without running the main loop, which lets the next checks tell a
    // finished write from a delivered result.
    FileSystem::WaitForPendingOperations();
    EXPECT_FALSE(write->IsDone()); // the result waits for the main loop
    EXPECT_FALSE(called);
    Engine::MainLoopQueue::Main().Pump();
    ASSERT_TRUE(write->IsDone());
    EXPECT_TRUE(write->Result().Success);
    EXPECT_TRUE(called);

    const FileReadResult read = Finish(FileSystem::ReadAllBytesAsync(path));
    EXPECT_TRUE(read.Success);
    EXPECT_EQ(read.Data, bytes);
    EXPECT_TRUE(read.Error.empty());
    // A successful write and read leave no log entry at any level.
    EXPECT_TRUE(_log->Entries().empty());
}

TEST_F(FileSystemTest, ReadingAMissingFileReportsItThroughTheResultAndTheLog) {
    const std::string path = _folder.File("absent.save");
    const FileReadResult read = Finish(FileSystem::ReadAllBytesAsync(path));
    EXPECT_FALSE(read.Success);
    EXPECT_EQ(read.Error, "File not found: " + path);
    EXPECT_TRUE(read.Data.empty());
    // Comparing the whole list also proves that the error was logged exactly once.
    EXPECT_EQ(_log->Messages(LogLevel::Error), std::vector<std::string>{"File not found: " + path});

    // A folder does exist, so it gets a different error from the missing file. The log still holds
    // the first failure here, so only the result is compared.
    const FileReadResult folder = Finish(FileSystem::ReadAllBytesAsync(_folder.Path().string()));
    EXPECT_FALSE(folder.Success);
    EXPECT_EQ(folder.Error, "Could not read " + _folder.Path().string() + ": not a regular file");
}

// Fails each step of a write in turn. The old text must survive even a failed rename, so the
// target may change only through that last step, and no extra file may stay behind in the folder.
TEST_F(FileSystemTest, AWriteInterruptedAtAnyStepLeavesTheOldFileWhole) {
    const std::string path = _folder.File("game.save");
    TempFolder::Write(path, "old content");
    const std::vector<std::pair<FileWriteStep, std::string>> steps = {
        {FileWriteStep::Open, "open"},
        {FileWriteStep::Write, "write"},
        {FileWriteStep::Sync, "sync"},
        {FileWriteStep::Rename, "rename"},
    };
    for (const auto& [step, name] : steps) {
        SCOPED_TRACE(name);
        // Without this, the errors of earlier passes would still be in the log and the comparison
        // with a single message would fail from the second pass on.
        _log->Clear();
        FileSystem::SetFailingWriteStep(step);
        const FileResult result = Finish(FileSystem::WriteAllTextAsync(path, "new content"));
        // For the sync step the text is "Could not write <path> (sync): injected failure", and the
        // result and the log must both carry it.
        const std::string error = "Could not write " + path + " (" + name + "): injected failure";
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.Error, error);
        EXPECT_EQ(_log->Messages(LogLevel::Error), std::vector<std::string>{error});
        EXPECT_EQ(TempFolder::Read(path), "old content");
        EXPECT_EQ(FileSystem::FileNamesIn(_folder.Path().string()), std::vector<std::string>{"game.save"});
    }
    // With the failure switched off, the same write must succeed, which proves that the failed
    // attempts left nothing that blocks a later one.
    FileSystem::SetFailingWriteStep(FileWriteStep::None);
    EXPECT_TRUE(Finish(FileSystem::WriteAllTextAsync(path, "new content")).Success);
    EXPECT_EQ(TempFolder::Read(path), "new content");
}

TEST_F(FileSystemTest, TheTemporaryFileIsThisProcesssOwnSoAStaleOneNeverBlocks) {
    const std::string path = _folder.File("game.save");
    // What an older build or a crashed process may leave: a folder in the shared name's place.
    std::filesystem::create_directories(path + ".tmp/inside");
    // A folder cannot be opened for writing as a file. The write succeeds and the folder is still
    // there afterwards, as KindOf shows below, so the temporary file must have another name than
    // game.save.tmp.
    EXPECT_TRUE(Finish(FileSystem::WriteAllTextAsync(path, "content")).Success);
    EXPECT_EQ(TempFolder::Read(path), "content");
    // The game.save.tmp folder is not listed because only files are; a temporary file left by the
    // write would appear here.
    EXPECT_EQ(FileSystem::FileNamesIn(_folder.Path().string()), std::vector<std::string>{"game.save"});

    // The link's target does not exist. Following the link would find nothing and give None, so
    // the answer Other shows that the link itself is noticed.
    std::filesystem::create_symlink(_folder.File("nowhere"), _folder.File("dangling"));
    EXPECT_EQ(FileSystem::KindOf(path), FileSystem::EntryKind::File);
    EXPECT_EQ(FileSystem::KindOf(path + ".tmp"), FileSystem::EntryKind::Folder);
    EXPECT_EQ(FileSystem::KindOf(_folder.File("dangling")), FileSystem::EntryKind::Other);
    EXPECT_EQ(FileSystem::KindOf(_folder.File("absent")), FileSystem::EntryKind::None);
    // A missing folder gives an empty list, not an exception.
    EXPECT_TRUE(FileSystem::FileNamesIn(_folder.File("absent")).empty());
}

TEST_F(FileSystemTest, WritesQueuedOnOneFileLandInOrderWithTheLatestContent) {
    const std::string path = _folder.File("settings.save");
    std::vector<std::string> completions;
    std::vector<Engine::AsyncResultPtr<FileResult>> writes;
    for (int i = 0; i < 20; ++i) {
        // Large enough that an interleaving would show as mixed content.
        const std::string text(200000, static_cast<char>('a' + i));
        auto write = FileSystem::WriteAllTextAsync(path, text);
        // The callback runs during a later pump, when the loop has moved on, so i is captured by
        // value. A failed write would be recorded as "3!", for example, and break the comparison
        // below.
        write->Then([&completions, i](const FileResult& r) {
            completions.push_back(std::to_string(i) + (r.Success ? "" : "!"));
        });
        writes.push_back(write);
    }
    auto read = FileSystem::ReadAllBytesAsync(path);
    // The read was queued last and the completions are compared as soon as it is done, so this
    // also requires the earlier writes to be delivered before it.
    ASSERT_TRUE(PumpUntil([&] { return read->IsDone(); }));
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(completions, expected);
    // The last write has i = 19, and 'a' + 19 is 't', so the read must see that content and none
    // of the earlier letters.
    EXPECT_EQ(read->Result().Text(), std::string(200000, 't'));
    EXPECT_EQ(TempFolder::Read(path), std::string(200000, 't'));
}

TEST_F(FileSystemTest, ExistsAndDeleteSeeTheWritesAskedForBeforeThem) {
    const std::string path = _folder.File("offers.save");
    EXPECT_FALSE(FileSystem::Exists(path));
    EXPECT_FALSE(FileSystem::Delete(path));

    auto write = FileSystem::WriteAllTextAsync(path, "x");
    EXPECT_TRUE(FileSystem::Exists(path)); // waits for the queued write
    EXPECT_TRUE(FileSystem::Delete(path));
    EXPECT_FALSE(FileSystem::Exists(path));
    // The write's result is delivered only now, and it is still a success although the file has
    // already been deleted.
    EXPECT_TRUE(Finish(write).Success);

    // The returned operation is dropped, yet the write is still carried out: Delete can return
    // true only if it found the file.
    FileSystem::WriteAllTextAsync(path, "y");
    EXPECT_TRUE(FileSystem::Delete(path)); // a delete after a write wins
    FileSystem::WaitForPendingOperations();
    // Asks the standard library directly, so the check does not depend on the Exists being tested.
    EXPECT_FALSE(std::filesystem::exists(path));

    // Exists answers for files only, so a folder counts as absent. Delete refuses it, logs an
    // error and leaves it in place.
    EXPECT_FALSE(FileSystem::Exists(_folder.Path().string()));
    EXPECT_FALSE(FileSystem::Delete(_folder.Path().string()));
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "Could not delete " + _folder.Path().string() + ": it is a folder"));
    EXPECT_TRUE(std::filesystem::is_directory(_folder.Path()));
}

TEST_F(FileSystemTest, WritesCreateMissingFoldersAndFailCleanlyWhereAFolderCannotBe) {
    const std::string nested = _folder.File("a/b/c.txt");
    EXPECT_TRUE(Finish(FileSystem::WriteAllTextAsync(nested, "deep")).Success);
    EXPECT_EQ(TempFolder::Read(nested), "deep");

    TempFolder::Write(_folder.File("blocker"), "a file where a folder should be");
    const FileResult blocked = Finish(FileSystem::WriteAllTextAsync(_folder.File("blocker/x.txt"), "z"));
    EXPECT_FALSE(blocked.Success);
    // With a start position of 0, rfind can match only at the very beginning, so this is a "starts
    // with" test. The end of the message is left open, and a mismatch prints all of it.
    EXPECT_EQ(blocked.Error.rfind("Could not create folder " + _folder.File("blocker"), 0), 0u) << blocked.Error;
    EXPECT_EQ(_log->Messages(LogLevel::Error), std::vector<std::string>{blocked.Error});
}

TEST_F(FileSystemTest, AppendAddsToTheEndAndCreatesTheFile) {
    const std::string path = _folder.File("events.log");
    // Both appends are queued before either is waited for, so the final text checks their order as
    // well as the creation of the file.
    auto first = FileSystem::AppendAllTextAsync(path, "one\n");
    auto second = FileSystem::AppendAllTextAsync(path, "two\n");
    EXPECT_TRUE(Finish(first).Success);
    EXPECT_TRUE(Finish(second).Success);
    EXPECT_EQ(TempFolder::Read(path), "one\ntwo\n");
}

TEST(FileSystemDataPath, DefaultsToTheXdgDataFolderThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because later setenv calls may invalidate the pointers from getenv. An
    // empty optional keeps "not set" apart from "set to an empty text", so the end of the test can
    // restore either state.
    const std::optional<std::string> xdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    const std::optional<std::string> home = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;

    ::setenv("XDG_DATA_HOME", "/data/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(FileSystem::DefaultPersistentDataPath(), "/data/xdg/Corvel");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is treated as if it were not set, so the path is built from HOME,
    // just as when the variable is missing.
    EXPECT_EQ(FileSystem::DefaultPersistentDataPath(), "/home/player/.local/share/Corvel");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(FileSystem::DefaultPersistentDataPath(), "/home/player/.local/share/Corvel");

    FileSystem::Reset();
    EXPECT_EQ(FileSystem::PersistentDataPath(), "/home/player/.local/share/Corvel");
    FileSystem::SetPersistentDataPath("/tmp/somewhere/");
    // The trailing slash is removed, so joining a file name to the path gives one slash and not
    // two.
    EXPECT_EQ(FileSystem::PersistentDataPath(), "/tmp/somewhere");
    EXPECT_EQ(FileSystem::DataFilePath("game.save"), "/tmp/somewhere/game.save");
    // Drops /tmp/somewhere, so later tests in this process do not inherit it.
    FileSystem::Reset();

    // The checks above are all EXPECT, so a failed one does not return early and skip this
    // restore.
    if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    if (home) ::setenv("HOME", home->c_str(), 1); else ::unsetenv("HOME");
}
