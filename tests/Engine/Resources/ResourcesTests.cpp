/*
 * Tests loading by short path from the Resources folder, with caching, unloading, error reporting
 * and asynchronous requests. The fixture puts an asset database over an in-memory file source and
 * installs it as the main one, which Resources then uses. Two small asset types are registered
 * under the names that the JSON files give as $type. Asynchronous loads finish when a frame step
 * pumps them, so those tests step before they read results.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Tasks/Awaitables.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace ResourcesTest {

// Register lists the fields that the loader fills from JSON.
class Patch : public virtual Object {
public:
    int version = 0;
    static void Register(TypeBuilder<Patch> type) { type.Field("version", &Patch::version); }
};

class Note : public virtual Object {
public:
    std::string text;
    static void Register(TypeBuilder<Note> type) { type.Field("text", &Note::text); }
};

// Constructed during static initialization, so the types are known before a test runs; the strings
// must match the $type values in the files.
const TypeRegistration<Patch> s_patch{"ResourcesTest::Patch"};
const TypeRegistration<Note> s_note{"ResourcesTest::Note"};

} // namespace ResourcesTest

using ResourcesTest::Note;
using ResourcesTest::Patch;

namespace {

class ResourcesTests : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        files = std::make_shared<MemoryAssetSource>();
        files->Set("Resources/SettingPatches/SettingSavePatchV2.json", R"({"$type": "ResourcesTest::Patch", "version": 2})");
        files->Set("Resources/Notes/First.json", R"({"$type": "ResourcesTest::Note", "text": "hello"})");
        // The base SetUp has to run first; TearDown goes in reverse and removes the database
        // before the base cleans up, so it doesn't leak into another test.
        AssetDatabase::SetMain(std::make_shared<AssetDatabase>(files));
    }
    void TearDown() override {
        AssetDatabase::SetMain(nullptr);
        EngineTest::TearDown();
    }

    // Kept so that a test can replace a file behind the database after it was loaded.
    std::shared_ptr<MemoryAssetSource> files;
};

} // namespace

TEST_F(ResourcesTests, LoadsByPathFromTheResourcesFolderAndCachesUntilUnloaded) {
    EXPECT_EQ(Resources::AssetPath("SettingPatches/SettingSavePatchV2"), "Resources/SettingPatches/SettingSavePatchV2.json");
    std::shared_ptr<Patch> patch = Resources::Load<Patch>("SettingPatches/SettingSavePatchV2");
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->version, 2);
    // The second load returns the cached object itself, not an equal copy.
    EXPECT_EQ(Resources::Load<Patch>("SettingPatches/SettingSavePatchV2"), patch);

    // Changing the file doesn't touch the cached object; the new version is read once the old one
    // has been unloaded.
    files->Set("Resources/SettingPatches/SettingSavePatchV2.json", R"({"$type": "ResourcesTest::Patch", "version": 3})");
    EXPECT_TRUE(Resources::Unload(*patch));
    EXPECT_FALSE(Resources::Unload(*patch)); // no longer a loaded asset
    std::shared_ptr<Patch> reloaded = Resources::Load<Patch>("SettingPatches/SettingSavePatchV2");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, patch);
    EXPECT_EQ(reloaded->version, 3);
    EXPECT_EQ(patch->version, 2); // a held object lives on
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(ResourcesTests, FailuresGiveNullAndAnErrorLine) {
    struct Case {
        const char* path;
        std::string error;
    };
    const Case cases[] = {
        {"GamePatches/GameSavePatchV1", "Data error in assets/Resources/GamePatches/GameSavePatchV1.json: file not found"},
        {"Notes/First",
         "Data error in assets/Resources/Notes/First.json: the asset is a 'ResourcesTest::Note', not a 'ResourcesTest::Patch'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, because the whole list of errors is compared with a single line.
        log->Clear();
        EXPECT_EQ(Resources::Load<Patch>(c.path), nullptr);
        EXPECT_EQ(log->Messages(LogLevel::Error), std::vector<std::string>{c.error});
    }

    // With no database a load still returns null and logs, rather than throwing.
    AssetDatabase::SetMain(nullptr);
    log->Clear();
    EXPECT_EQ(Resources::Load("Notes/First"), nullptr);
    EXPECT_EQ(log->Messages(LogLevel::Error), std::vector<std::string>{"Resources: no asset database is set."});
}

TEST_F(ResourcesTests, AsynchronousLoadsCompleteInALaterPumpAndCanBeAwaited) {
    AsyncResultPtr<std::shared_ptr<Patch>> request = Resources::LoadAsync<Patch>("SettingPatches/SettingSavePatchV2");
    EXPECT_FALSE(request->IsDone()); // never inside the call

    // The patch catalogue's way: yield once per frame until the request is done.
    auto poll = [](AsyncResultPtr<std::shared_ptr<Patch>> r, int& frames) -> Task<int> {
        // A null result is turned into -1, so a failed load would show up as a wrong version
        // rather than a crash.
        while (!r->IsDone()) {
            ++frames;
            co_await NextFrame();
        }
        co_return r->Result() ? r->Result()->version : -1;
    };
    // Passed to the coroutine by reference, so it must outlive the task.
    int frames = 0;
    Task<int> polled = poll(request, frames);
    // The path is taken by value so that the coroutine holds its own string across the suspension.
    auto await = [](std::string path) -> Task<std::string> {
        std::shared_ptr<Note> note = co_await Resources::LoadAsync<Note>(std::move(path));
        co_return note ? note->text : "missing";
    };
    Task<std::string> found = await("Notes/First");
    Task<std::string> missing = await("Notes/Second");

    // One step completes both awaited loads; the missing file gives a null note and an error line,
    // not an exception.
    Step();
    EXPECT_EQ(found.Result(), "hello");
    EXPECT_EQ(missing.Result(), "missing");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Data error in assets/Resources/Notes/Second.json: file not found"));
    Step();
    EXPECT_EQ(polled.Result(), 2);
    // Counted once when poll is called and once in the first step, whose routine phase runs before
    // the pump completes the request. The second step finds it done.
    EXPECT_EQ(frames, 2); // the pump follows the routine phase
}
