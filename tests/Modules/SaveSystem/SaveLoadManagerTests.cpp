/*
 * Runs a SaveLoadManager against the save file game.save and checks the order of loader calls, the
 * log text, what ends up on disk and what happens when a loader fails. CounterSaveLoader carries
 * two fields between a Counter and its CounterData record and notes its hook calls in a Journal
 * the fixture shares out. Managers made by the fixture have nothing in common but the file name,
 * so a test can save through one and read back through a fresh one. OnDisk reads the file without
 * a manager, which keeps the check apart from the manager's own state.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Data/TypeRegistration.h"
#include "Modules/SaveSystem/BinaryAesGameStateSaver.h"
#include "Modules/SaveSystem/Patches/PatchGameStateSaver.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Modules/SaveSystem/SaveLoader.h"
#include "Support/SaveFixture.h"

using namespace Modules::SaveSystem;
using Modules::SaveSystem::Extensions::Result;

namespace SaveTests {

struct CounterData {
    int Count = 0;
    std::string Label;
};

struct Counter : Engine::Object {
    int count = 0;
    std::string label;
};

// The field names given here are the keys in the stored JSON, as in {"Count":3,"Label":""}. The
// record itself is filed under "CounterData", without the namespace part of the registered name.
static const Engine::TypeRegistration<CounterData> s_counterData{"SaveTests::CounterData", [](auto type) {
    type.Field("Count", &CounterData::Count);
    type.Field("Label", &CounterData::Label);
}};

// Held by shared pointer, so several loaders, even under different managers, write into one list
// and their relative order can be compared.
struct Journal {
    std::vector<std::string> calls;
};

class CounterSaveLoader : public SaveLoader<CounterData, Counter> {
public:
    CounterSaveLoader(std::shared_ptr<Counter> counter, std::shared_ptr<Journal> journal, std::string name)
        : _counter(std::move(counter)), _journal(std::move(journal)), _name(std::move(name)) {}

    // Runs at the end of either load hook, once the counter is set, and lets a test act in the
    // middle of the manager's walk. Left empty, it is skipped.
    std::function<void()> onLoad;
    // Affects SetupData but not SetupByDefault, so a test that wants the failure must first have a
    // saved record.
    bool failOnLoad = false;

protected:
    void SetupData(Counter& counter, const CounterData& data) override {
        // Noted before the throw, so a failing call still shows in the journal.
        _journal->calls.push_back(_name + ".SetupData");
        if (failOnLoad) throw std::runtime_error("broken record");
        counter.count = data.Count;
        counter.label = data.Label;
        if (onLoad) onLoad();
    }
    void SetupByDefault(Counter& counter) override {
        _journal->calls.push_back(_name + ".SetupByDefault");
        // 7 differs from a Counter's initial 0, which shows that this hook ran and not merely that
        // nothing happened.
        counter.count = 7;
        if (onLoad) onLoad();
    }
    CounterData ConvertToData(Counter& counter) override {
        _journal->calls.push_back(_name + ".ConvertToData");
        return CounterData{counter.count, counter.label};
    }
    // Returns null when the loader was built without a counter, which plays the part of a service
    // that is not there yet.
    std::shared_ptr<Counter> GetService() override { return _counter; }

private:
    std::shared_ptr<Counter> _counter;
    std::shared_ptr<Journal> _journal;
    std::string _name;
};

// Does nothing when called. It serves as a second loader type, for the lookup by type and as
// something to add to a list.
class OtherLoader : public ISaveLoader {
public:
    void LoadGame(IGameRepository&) override {}
    void SaveGame(IGameRepository&) override {}
};

class SaveLoadManagerTest : public EngineTesting::SaveFixture {
protected:
    // The version ends up in the file as text: MakeManager(4) leaves {"version", "4"} beside the
    // records.
    std::shared_ptr<SaveLoadManager> MakeManager(int version = 1) {
        return std::make_shared<SaveLoadManager>(std::make_shared<PatchGameStateSaver>(
            version, std::make_shared<BinaryAesGameStateSaver>("game.save"), std::make_shared<NoPatches>()));
    }
    std::shared_ptr<CounterSaveLoader> Loader(std::shared_ptr<Counter> counter, std::string name) {
        return std::make_shared<CounterSaveLoader>(std::move(counter), journal, std::move(name));
    }
    // Takes the value without looking at the result first, so call it after a save that is known
    // to have succeeded.
    GameState OnDisk() { return *Run(BinaryAesGameStateSaver("game.save").LoadState()).Value; }

    // Finds no patch for any version. That is enough here, since the tests that load a file use a
    // manager of the version that wrote it.
    struct NoPatches : IPatchCatalog {
        Engine::Task<Result<std::shared_ptr<IPatch>>> LoadPatch(int) override {
            co_return Result<std::shared_ptr<IPatch>>::Failed();
        }
        void UnloadPatch(const std::shared_ptr<IPatch>&) override {}
    };

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(SaveLoadManagerTest, FirstLoadSetsEveryServiceUpWithItsDefaultsInOrder) {
    auto manager = MakeManager();
    auto counter = std::make_shared<Counter>();
    manager->AddSaveLoader(Loader(counter, "a"));
    manager->AddSaveLoader(Loader(counter, "b"));
    // The log is compared as a whole below, so anything logged while building and registering has
    // to go first.
    log->Clear();
    // There is no save file yet; that counts as a first start and the load still succeeds.
    ASSERT_TRUE(Run(manager->Load()).Success);
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"a.SetupByDefault", "b.SetupByDefault"}));
    EXPECT_EQ(counter->count, 7);
    // Both wording and order are fixed here. The two loaders appear as indexes 0 and 1, with the
    // start and end of one before the next begins.
    const std::vector<std::string> expected{
        "<color=#FF2400>SaveLoadManager await1</color>",
        "GameRepository<color=#1AFFC1> LoadState</color>",
        "<color=#FF2400>PatchGameStateSaver LoadState</color>",
        "Файл сохранения не найден: " + DataFile("game.save"),
        "GameRepository<color=#1AFFC1> LoadState end</color>",
        "<color=#FF2400>SaveLoadManager await2: </color>2",
        "<color=#F89D48>SaveLoadManager await for: </color>0",
        "CounterSaveLoader start",
        "CounterSaveLoader end",
        "<color=#F89D48>SaveLoadManager await end: </color>0",
        "<color=#F89D48>SaveLoadManager await for: </color>1",
        "CounterSaveLoader start",
        "CounterSaveLoader end",
        "<color=#F89D48>SaveLoadManager await end: </color>1",
        "<color=#FF2400>SaveLoadManager await3</color>",
        "<color=#FF2400>SaveLoadManager await3 end</color>",
    };
    EXPECT_EQ(log->Messages(), expected);
}

TEST_F(SaveLoadManagerTest, SaveAndLoadRunTheLoadersInRegistrationOrder) {
    auto manager = MakeManager(4);
    auto counter = std::make_shared<Counter>();
    // Neither 12 nor the label matches a new Counter or the default 7, so finding them later
    // proves they came from the file. The label also checks that non-ASCII text is stored
    // unescaped.
    counter->count = 12;
    counter->label = "Лагерь";
    manager->AddSaveLoader(Loader(counter, "first"));
    ASSERT_TRUE(Run(manager->Save()).Success);
    EXPECT_EQ(OnDisk(), (GameState{{"CounterData", R"({"Count":12,"Label":"Лагерь"})"}, {"version", "4"}}));

    auto restored = std::make_shared<Counter>();
    auto reloaded = MakeManager(4);
    auto late = Loader(restored, "late");
    auto first = Loader(restored, "first");
    // A loader registered during the walk runs in the same load.
    first->onLoad = [&] { reloaded->AddSaveLoader(late); };
    reloaded->AddSaveLoader(first);
    ASSERT_TRUE(Run(reloaded->Load()).Success);
    // The first entry comes from the save above, the other two from this single load; the loader
    // added last runs last.
    EXPECT_EQ(journal->calls, (std::vector<std::string>{"first.ConvertToData", "first.SetupData", "late.SetupData"}));
    EXPECT_EQ(restored->count, 12);
    EXPECT_EQ(restored->label, "Лагерь");
    EXPECT_TRUE(reloaded->Contains<CounterSaveLoader>());
    EXPECT_FALSE(reloaded->Contains<OtherLoader>());
    reloaded->ClearLoaders();
    EXPECT_FALSE(reloaded->Contains<CounterSaveLoader>());
}

TEST_F(SaveLoadManagerTest, ALoaderWithoutItsServiceKeepsItsRecordAsLoaded) {
    auto writer = MakeManager();
    auto counter = std::make_shared<Counter>();
    counter->count = 3;
    writer->AddSaveLoader(Loader(counter, "a"));
    ASSERT_TRUE(Run(writer->Save()).Success);

    auto manager = MakeManager();
    // A null counter makes GetService return null, so both directions are skipped with a warning
    // and without an error.
    manager->AddSaveLoader(Loader(nullptr, "missing"));
    log->Clear();
    ASSERT_TRUE(Run(manager->Load()).Success);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "TService not initialized yet — skipping load data."));
    EXPECT_FALSE(log->Contains("CounterSaveLoader end"));
    ASSERT_TRUE(Run(manager->Save()).Success);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "TService not initialized yet — skipping save data."));
    // The skipped save could not refresh the record, yet Count 3 survives because the manager
    // writes back what it had loaded.
    EXPECT_EQ(OnDisk().at("CounterData"), R"({"Count":3,"Label":""})");
}

TEST_F(SaveLoadManagerTest, AManagerWithoutLoadersWritesTheLoadedStateBackWithTheVersion) {
    // Written past the manager, under a key that no loader handles.
    ASSERT_TRUE(Run(BinaryAesGameStateSaver("game.save").SaveState(
                        std::make_shared<GameState>(GameState{{"Kept", "{}"}, {"version", "1"}})))
                    .Success);
    auto manager = MakeManager(1);
    ASSERT_TRUE(Run(manager->Load()).Success);
    ASSERT_TRUE(Run(manager->Save()).Success);
    EXPECT_EQ(OnDisk(), (GameState{{"Kept", "{}"}, {"version", "1"}}));
}

TEST_F(SaveLoadManagerTest, AFailingLoaderIsReportedAndTheOthersStillRun) {
    auto writer = MakeManager();
    auto counter = std::make_shared<Counter>();
    // Without this saved record the load below would call SetupByDefault, which does not throw.
    writer->AddSaveLoader(Loader(counter, "a"));
    ASSERT_TRUE(Run(writer->Save()).Success);

    auto manager = MakeManager();
    auto broken = Loader(std::make_shared<Counter>(), "broken");
    broken->failOnLoad = true;
    auto next = std::make_shared<Counter>();
    manager->AddSaveLoader(broken);
    // Registered after the broken loader, so its journal entry proves that the walk went on past
    // the exception.
    manager->AddSaveLoader(Loader(next, "next"));
    Result<> loaded = Run(manager->Load());
    EXPECT_FALSE(loaded.Success);
    // The message joins the loader's type name and the exception's text.
    EXPECT_EQ(loaded.Error, "CounterSaveLoader: broken record");
    EXPECT_EQ(journal->calls.back(), "next.SetupData");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "Обнаружены ошибки при загрузке. Выполняется откат."));
}

TEST_F(SaveLoadManagerTest, ASaveThatFailsInALoaderWritesNothing) {
    auto manager = MakeManager();
    auto counter = std::make_shared<Counter>();
    auto loader = Loader(counter, "a");
    manager->AddSaveLoader(loader);
    ASSERT_TRUE(Run(manager->Save()).Success);
    const GameState before = OnDisk();

    // A loader that changes the list during the save's walk ends it.
    class Adder : public ISaveLoader {
    public:
        explicit Adder(SaveLoadManager& m) : _m(m) {}
        void LoadGame(IGameRepository&) override {}
        void SaveGame(IGameRepository&) override { _m.AddSaveLoader(std::make_shared<OtherLoader>()); }

    private:
        // A plain reference is enough, as the manager outlives the call; a shared pointer back to
        // the manager that holds this loader would form a cycle.
        SaveLoadManager& _m;
    };
    manager->AddSaveLoader(std::make_shared<Adder>(*manager));
    // This value would be on disk if the failing save had written anything, since the counter's
    // loader stands before the Adder in the list.
    counter->count = 99;
    Result<> saved = Run(manager->Save());
    EXPECT_FALSE(saved.Success);
    EXPECT_EQ(OnDisk(), before);
}

} // namespace SaveTests
