/*
 * Checks that file completions are delivered at a fixed place in the frame, after the routines and
 * before the tweens. Journal entries from the two runtime hooks bracket the completion's own
 * entry, so their order shows its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using Engine::FileResult;
using Engine::FileSystem;
using Engine::Runtime;

namespace {

class FramePumpTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Keeps the written files in this test's temporary folder.
        FileSystem::SetPersistentDataPath(_folder.Path().string());
        Runtime::Hooks().OnRoutines.Subscribe([this] { _journal.push_back("routines"); });
        Runtime::Hooks().OnTweens.Subscribe([this] { _journal.push_back("tweens"); });
    }
    void TearDown() override {
        FileSystem::Reset();
        EngineTest::TearDown();
    }

    TestSupport::TempFolder _folder;
    std::vector<std::string> _journal;
};

} // namespace

TEST_F(FramePumpTest, CompletionsRunInTheFramesTaskPhaseAlsoAfterAReset) {
    auto write = FileSystem::WriteAllTextAsync(FileSystem::DataFilePath("a.txt"), "a");
    write->Then([this](const FileResult& r) { _journal.push_back(r.Success ? "written" : "failed"); });
    // Waits for the write itself, not for its callback: the operation counts as done only once a
    // frame has delivered it.
    FileSystem::WaitForPendingOperations();
    EXPECT_FALSE(write->IsDone());
    Step();
    EXPECT_EQ(_journal, (std::vector<std::string>{"routines", "written", "tweens"}));

    Runtime::Reset(); // drops the hooks and the pump with them
    _journal.clear();
    auto again = FileSystem::WriteAllTextAsync(FileSystem::DataFilePath("b.txt"), "b");
    FileSystem::WaitForPendingOperations();
    Step();
    // Completing here shows that the pump is attached again after the reset.
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(again->Result().Success);
}
