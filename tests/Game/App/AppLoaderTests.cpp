/*
 * Drives an AppLoader through lists of small scripted tasks and compares the full sequence of
 * events with an expected journal. The tasks and the loader's event handlers write to that one
 * journal, so each comparison checks order as well as occurrence. A test hands over a list, calls
 * Load, and moves game time on with Step or Steps when a task has to wait. The fixture's loader
 * has auto-run off, so it runs only on an explicit Load. The last test stands apart: it reads
 * pipeline files from memory and checks which task objects they share.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Data/MemoryAssetSource.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Game/App/AppLoader.h"
#include "Game/App/LoadingPipeline.h"
#include "Support/EngineTest.h"

using App::AppLoader;
using App::LoadingTask;
using App::LoadingTaskList;
using App::Result;
using Engine::LogLevel;

namespace {

using Journal = std::vector<std::string>;

// A task that notes when it starts and ends, waits its delay of game time, and then
// returns its result or throws.
class ScriptedTask : public LoadingTask {
public:
    ScriptedTask(std::string name, Journal& journal, float seconds = 0.0f, Result result = Result::Success(), bool throws = false)
        : _name(std::move(name)), _journal(journal), _seconds(seconds), _result(std::move(result)), _throws(throws) {}

    // With a delay of 0 the wait ends within the call, which is why tests built from such tasks
    // see "finished" without a single Step. A throwing task leaves "starts" in the journal with no
    // matching "ends".
    Engine::Task<Result> Do() override {
        _journal.push_back(_name + " starts");
        co_await Engine::WaitForSeconds(_seconds);
        // The throw is inside a coroutine, so it reaches the loader through the awaited task;
        // ThrowingTask covers a throw out of the call itself.
        if (_throws) throw std::runtime_error(_name + " broke");
        _journal.push_back(_name + " ends");
        co_return _result;
    }

private:
    std::string _name;
    Journal& _journal;
    float _seconds;
    Result _result;
    bool _throws;
};

// A task that appends another task to the list being run.
class AppendingTask : public LoadingTask {
public:
    AppendingTask(std::weak_ptr<LoadingTaskList> list, std::shared_ptr<LoadingTask> next) : _list(std::move(list)), _next(std::move(next)) {}
    Engine::Task<Result> Do() override {
        // The list grows while the loader is partway through it, so the run cannot fix its end
        // beforehand.
        _list.lock()->push_back(_next);
        co_return Result::Success();
    }

private:
    // Weak, because the list owns this task; a shared pointer back would form a cycle and neither
    // would be freed.
    std::weak_ptr<LoadingTaskList> _list;
    std::shared_ptr<LoadingTask> _next;
};

// A data-only task for the pipeline file.
class NamedTask : public LoadingTask {
public:
    std::string name;
    Engine::Task<Result> Do() override { co_return Result::Fail(name); }
};
// Registered at namespace scope so that the type is known before the tests run. The name must
// match the "$type" text in the pipeline files.
const Engine::TypeRegistration<NamedTask> s_named{"AppLoaderTests::NamedTask", [](auto type) { type.Field("name", &NamedTask::name); }};

class AppLoaderTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto object = Engine::GameObject::Create("AppContext");
        loader = object->AddComponent<AppLoader>();
        // Must come before the first Step, when components start; with auto-run on, that start
        // would load by itself.
        loader->SetAutoRun(false);
        loader->OnLoadingScreenUsed.Subscribe([this] { journal.push_back("screen used"); });
        loader->OnLoadingStarted.Subscribe([this] { journal.push_back("started"); });
        loader->OnLoadingFinished.Subscribe([this] { journal.push_back("finished"); });
        // Floats print in their shortest exact form: 1/4 gives "0.25", 1/3 gives "0.33333334" and
        // a full run gives "1".
        loader->OnProgressChanged.Subscribe([this](float p) { journal.push_back(fmt::format("progress {}", p)); });
    }

    // Binds a ScriptedTask to the fixture's journal. When throws is true the result is never used,
    // since the task does not reach its return.
    std::shared_ptr<LoadingTask> Task(std::string name, float seconds = 0.0f, Result result = Result::Success(), bool throws = false) {
        return std::make_shared<ScriptedTask>(std::move(name), journal, seconds, std::move(result), throws);
    }
    std::shared_ptr<LoadingTaskList> List(std::initializer_list<std::shared_ptr<LoadingTask>> tasks) {
        return std::make_shared<LoadingTaskList>(tasks);
    }

    // Declared before the loader, so the fixture lets go of the loader before the journal that
    // handlers and tasks refer to is destroyed.
    Journal journal;
    std::shared_ptr<AppLoader> loader;
};

// Zero tasks would make the fraction done 0/0, so the expected journal has no progress entry at
// all.
TEST_F(AppLoaderTest, AnEmptyListStartsAndFinishesInTheCallWithoutProgress) {
    loader->Construct(List({}));
    loader->Load(false);
    EXPECT_EQ(journal, (Journal{"started", "finished"}));
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(AppLoaderTest, TasksRunOneAfterAnotherAwaitingEachAndReportTheFractionDone) {
    loader->Construct(List({Task("a", 0.1f), Task("b"), Task("c", 0.1f), Task("d")}));
    loader->Load(false);
    // Task a waits 0.1 s, so Load has returned with the run still open and b untouched.
    EXPECT_EQ(journal, (Journal{"started", "a starts"}));
    EXPECT_TRUE(loader->IsLoading());

    Steps(10);
    EXPECT_EQ(journal, (Journal{"started", "a starts", "a ends", "progress 0.25", "b starts", "b ends", "progress 0.5", "c starts",
                                "c ends", "progress 0.75", "d starts", "d ends", "progress 1", "finished"}));
    EXPECT_FALSE(loader->IsLoading());
}

TEST_F(AppLoaderTest, AFailedResultIsReportedAfterItsProgressAndTheRunGoesOn) {
    log->Clear();
    // This handler was subscribed after the fixture's, so its line follows each progress line and
    // shows how many errors had been logged by then. The count is still 0 at b's own progress and
    // 1 at c's, which places b's error between the two.
    loader->OnProgressChanged.Subscribe([this](float) { journal.push_back(fmt::format("errors so far {}", log->Messages(LogLevel::Error).size())); });
    loader->Construct(List({Task("a"), Task("b", 0.0f, Result::Fail("no save")), Task("c")}));
    loader->Load(false);

    EXPECT_EQ(journal, (Journal{"started", "a starts", "a ends", "progress 0.33333334", "errors so far 0", "b starts", "b ends",
                                "progress 0.6666667", "errors so far 0", "c starts", "c ends", "progress 1", "errors so far 1",
                                "finished"}));
    EXPECT_EQ(log->Messages(LogLevel::Error), (std::vector<std::string>{"Loading error = no save"}));
    EXPECT_FALSE(loader->IsLoading());
}

// A task whose Do throws before it returns anything.
class ThrowingTask : public LoadingTask {
public:
    // With no co_await or co_return this is a plain function: the exception leaves the call to Do
    // itself, and no task object exists to carry it.
    Engine::Task<Result> Do() override { throw std::logic_error("no scene service"); }
};

// Covers both ways to fail by exception. Each failed task still counts as done, so after a the
// progress goes to 2/4 and 3/4 before d runs, and each exception's text ends up in an error line.
TEST_F(AppLoaderTest, ATaskThatThrowsCountsAsFailedAndTheRunGoesOnToTheEnd) {
    std::vector<std::string> unobserved;
    // Collects exceptions that nobody took from their task; an empty list at the end shows the
    // loader observed them.
    Engine::TaskScheduler::SetUnobservedErrorHandler([&unobserved](std::exception_ptr) { unobserved.push_back("unobserved"); });
    int finished = 0;
    loader->OnLoadingFinished.Subscribe([&finished] { ++finished; });
    loader->Construct(List({Task("a"), Task("b", 0.05f, Result::Success(), true), std::make_shared<ThrowingTask>(), Task("d")}));
    loader->Load(false);
    Steps(5);

    EXPECT_EQ(journal, (Journal{"started", "a starts", "a ends", "progress 0.25", "b starts", "progress 0.5", "progress 0.75", "d starts",
                                "d ends", "progress 1", "finished"}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(log->Messages(LogLevel::Error),
              (std::vector<std::string>{"Loading error = b broke", "Loading error = no scene service"}));
    EXPECT_TRUE(unobserved.empty());
    // The handler refers to a local of this test, so it must be removed before the test returns.
    // The checks above are EXPECTs, which don't leave early, so this line is reached.
    Engine::TaskScheduler::SetUnobservedErrorHandler({});
}

// One list is loaded twice, which also shows that a finished list can run again from its first
// task.
TEST_F(AppLoaderTest, TheScreenEventComesFirstAndOnlyWhenAskedFor) {
    loader->Construct(List({Task("a")}));
    loader->Load(false);
    loader->Load(true);
    EXPECT_EQ(journal, (Journal{"started", "a starts", "a ends", "progress 1", "finished", "screen used", "started", "a starts",
                                "a ends", "progress 1", "finished"}));
}

// The null entry still counts towards the total of three, so progress moves to 2/3 although
// nothing ran for it. It is logged as information and not as an error.
TEST_F(AppLoaderTest, AnEmptyEntryIsLoggedAndPassedOver) {
    loader->Construct(List({Task("a"), nullptr, Task("c")}));
    loader->Load(false);
    EXPECT_EQ(journal, (Journal{"started", "a starts", "a ends", "progress 0.33333334", "progress 0.6666667", "c starts", "c ends",
                                "progress 1", "finished"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Loading task = null"));
    EXPECT_TRUE(log->Messages(LogLevel::Error).empty());
}

TEST_F(AppLoaderTest, TheRunReadsTheCountOfItsOwnListBeforeEveryStep) {
    auto list = List({});
    // The list is created first, empty, because the task needs a pointer to the list it will sit
    // in.
    list->push_back(std::make_shared<AppendingTask>(list, Task("late")));
    loader->Construct(list);
    loader->Load(false);
    // The list has two entries by the time the first is done, so the progress is 1/2; a count
    // taken at the start would have given 1.
    EXPECT_EQ(journal, (Journal{"started", "progress 0.5", "late starts", "late ends", "progress 1", "finished"}));
}

TEST_F(AppLoaderTest, ALoadWhileARunIsInProgressIsRefusedWithAWarning) {
    loader->Construct(List({Task("slow", 0.2f)}));
    loader->Load(false);
    // Replaces the list for the next load only; the running one goes on with "slow".
    loader->SetTasks(List({Task("quick", 0.05f)}));
    loader->Load(true);
    EXPECT_EQ(log->Messages(LogLevel::Warning), (std::vector<std::string>{"Loading is in progress: the new load is refused"}));
    Steps(4);
    // Four steps are enough for "quick", as the end of the test shows, so a run that is still open
    // here must be the slow one. The refused load also left no "screen used" in the journal.
    EXPECT_TRUE(loader->IsLoading());
    Steps(10);
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_EQ(journal, (Journal{"started", "slow starts", "slow ends", "progress 1", "finished"}));

    // Once idle, the next load runs.
    journal.clear();
    loader->Load(false);
    Steps(4);
    EXPECT_EQ(journal, (Journal{"started", "quick starts", "quick ends", "progress 1", "finished"}));
}

TEST_F(AppLoaderTest, ConstructSetsTheTimeScaleAndHandsOverTheListItself) {
    // Starts from a stopped clock so that the 1.0 below can only come from Construct.
    Engine::Time::SetTimeScale(0.0f);
    auto list = List({Task("a")});
    loader->Construct(list);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    // Comparing shared pointers compares identity, so a copy with equal contents would fail.
    EXPECT_EQ(loader->Tasks(), list);
}

TEST_F(AppLoaderTest, AutoRunLoadsTheCurrentListWithTheScreenWhenTheComponentStarts) {
    auto object = Engine::GameObject::Create("Other");
    auto autoLoader = object->AddComponent<AppLoader>();
    autoLoader->SetTasks(List({Task("a")}));
    autoLoader->OnLoadingScreenUsed.Subscribe([this] { journal.push_back("auto screen used"); });
    Step();
    // Only the screen event of the second loader is subscribed, so its start, progress and finish
    // leave no entry here. The fixture's loader starts in the same Step and stays idle.
    EXPECT_EQ(journal, (Journal{"auto screen used", "a starts", "a ends"}));
    EXPECT_FALSE(autoLoader->IsLoading());
    EXPECT_FALSE(loader->IsLoading());
}

TEST(LoadingPipelineData, APipelineFileListsSharedTaskAssetsInOrder) {
    auto files = std::make_shared<Engine::MemoryAssetSource>();
    files->Set("Configs/Delay.json", R"({"$type": "AppLoaderTests::NamedTask", "name": "delay"})");
    files->Set("Configs/Boot.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [
        {"$asset": "Configs/Delay.json"}, {"$type": "AppLoaderTests::NamedTask", "name": "own"}, null, {"$asset": "Configs/Delay.json"}]})");
    files->Set("Configs/Menu.json", R"({"$type": "App::LoadingPipeline", "LoadingTasks": [{"$asset": "Configs/Delay.json"}]})");
    Engine::AssetDatabase database(files);

    auto boot = database.Load<App::LoadingPipeline>("Configs/Boot.json");
    auto menu = database.Load<App::LoadingPipeline>("Configs/Menu.json");
    ASSERT_TRUE(boot && menu);
    const LoadingTaskList& tasks = *boot->LoadingTasks();
    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(std::dynamic_pointer_cast<NamedTask>(tasks[0])->name, "delay");
    EXPECT_EQ(std::dynamic_pointer_cast<NamedTask>(tasks[1])->name, "own");
    // A null in the file keeps its place as an empty pointer, so the positions of later tasks do
    // not shift.
    EXPECT_EQ(tasks[2], nullptr);
    // References to one asset path give one task object, within a pipeline and across pipelines,
    // so a change made to it through one is seen by the others.
    EXPECT_EQ(tasks[3], tasks[0]);
    EXPECT_EQ((*menu->LoadingTasks())[0], tasks[0]);
}

} // namespace
