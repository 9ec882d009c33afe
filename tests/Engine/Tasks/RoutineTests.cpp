/*
 * Checks the life of routines started on a component: when they run, what stops them and when
 * their coroutine frames are destroyed. The sample coroutines write to a journal as they advance,
 * and a local object in them writes once more when the frame holding it goes away, so the journal
 * shows both progress and cleanup. The journals are locals of the tests and are held by reference,
 * so each routine has to end before its journal does.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tasks/AsyncResult.h"
#include "Engine/Tasks/Awaitables.h"
#include "Support/EngineTest.h"

using namespace Engine;
using Journal = std::vector<std::string>;

namespace {

class RoutineTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedDeltaTime(0.0f);
        object = GameObject::Create("runner");
        runner = object->AddComponent<Component>();
    }

public:
    // Public because the stop functions in the table below reach these through a RoutineTest
    // reference, from outside the class.
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Component> runner;
};

// Writes to the journal when the frame holding it is destroyed.
struct Farewell {
    // Not owned; it must still be alive when the coroutine frame is destroyed.
    Journal* journal;
    std::string text;
    ~Farewell() { journal->push_back(text); }
};

// Never ends by itself, so its farewell appears only when something stops it.
Routine Ticker(Journal& journal) {
    Farewell farewell{&journal, "frame gone"};
    for (int i = 1;; ++i) {
        journal.push_back("tick " + std::to_string(i));
        co_await NextFrame();
    }
}

Task<> Inner(Journal& journal) {
    // Declared before the wait, so it reports a normal end and a stop during the wait alike.
    Farewell farewell{&journal, "inner gone"};
    co_await WaitForSeconds(1.0f);
    journal.push_back("inner resumed");
}

Routine Outer(Journal& journal) {
    journal.push_back("outer start");
    // The inner task is a temporary held in this coroutine's frame, so destroying the outer
    // routine while it waits destroys the inner one too.
    co_await Inner(journal);
    journal.push_back("outer resumed");
}

} // namespace

TEST_F(RoutineTest, RunsToItsFirstWaitInsideStartAndThenOncePerFrame) {
    Journal journal;
    RoutineHandle handle = runner->StartRoutine(Ticker(journal));
    EXPECT_TRUE(handle);
    EXPECT_EQ(journal, Journal{"tick 1"});
    Steps(2);
    EXPECT_EQ(journal, (Journal{"tick 1", "tick 2", "tick 3"}));

    runner->StopRoutine(handle);
    // The frame is destroyed inside the stop call, not at the next frame; this is the fourth and
    // last entry.
    EXPECT_EQ(journal.back(), "frame gone");
    Steps(3);
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(runner->RoutineCount(), 0u);
    runner->StopRoutine(handle); // ended: nothing happens
}

TEST_F(RoutineTest, StopsWithItsComponent) {
    struct Case {
        const char* name;
        std::function<void(RoutineTest&)> stop;
    };
    const Case cases[] = {
        {"component disabled", [](RoutineTest& t) { t.runner->SetEnabled(false); }},
        {"object deactivated", [](RoutineTest& t) { t.object->SetActive(false); }},
        {"object destroyed", [](RoutineTest& t) { DestroyImmediate(t.object); }},
        {"component destroyed now", [](RoutineTest& t) { DestroyImmediate(t.runner); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves its object or component disabled or destroyed, so the next one needs a
        // new pair.
        object = GameObject::Create("runner");
        runner = object->AddComponent<Component>();
        Journal journal;
        runner->StartRoutine(Ticker(journal));
        runner->StartRoutine(Outer(journal));
        Step();
        c.stop(*this);
        Steps(60); // well past the inner task's second
        // The entries show the later routine being torn down first: the outer one takes its inner
        // task with it, then the ticker goes. "inner resumed" is missing although more than its
        // second has passed.
        EXPECT_EQ(journal, (Journal{"tick 1", "outer start", "tick 2", "inner gone", "frame gone"}));
        EXPECT_EQ(runner->RoutineCount(), 0u);
        EXPECT_EQ(TaskScheduler::WaitingCount(), 0u);
    }
}

TEST_F(RoutineTest, AnAwaitedTaskResumesTheRoutine) {
    Journal journal;
    runner->StartRoutine(Outer(journal));
    Steps(50);
    // The inner task's locals are destroyed as it finishes, before the outer routine continues.
    EXPECT_EQ(journal, (Journal{"outer start", "inner resumed", "inner gone", "outer resumed"}));
    EXPECT_EQ(runner->RoutineCount(), 0u);
}

TEST_F(RoutineTest, AComponentThatIsNotActiveRefusesToStartARoutine) {
    Journal journal;
    runner->SetEnabled(false);
    // The body never begins, so its farewell object is never made and the journal stays without
    // "frame gone".
    RoutineHandle handle = runner->StartRoutine(Ticker(journal));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(journal.empty()); // never ran; its frame was dropped unstarted
    EXPECT_EQ(log->Messages(LogLevel::Error),
              std::vector<std::string>{"A routine cannot start on a component that is not active and enabled."});
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnerEndsAtItsNextWait) {
    Journal journal;
    auto body = [](Component& self, Journal& out) -> Routine {
        Farewell farewell{&out, "frame gone"};
        co_await NextFrame();
        // Stops the routine from within. Its frame cannot be destroyed while it is executing, so
        // the code runs on to the next co_await and is dropped there.
        self.SetEnabled(false);
        out.push_back("still running");
        co_await NextFrame();
        out.push_back("never");
    };
    runner->StartRoutine(body(*runner, journal));
    Steps(3);
    EXPECT_EQ(journal, (Journal{"still running", "frame gone"}));
}

TEST_F(RoutineTest, StoppingOneRoutineLeavesTheOthers) {
    Journal a, b;
    RoutineHandle first = runner->StartRoutine(Ticker(a));
    runner->StartRoutine(Ticker(b));
    runner->StopRoutine(first);
    Step();
    // The stopped ticker gets no second tick, while its neighbour on the same component does.
    EXPECT_EQ(a, (Journal{"tick 1", "frame gone"}));
    EXPECT_EQ(b, (Journal{"tick 1", "tick 2"}));
    EXPECT_EQ(runner->RoutineCount(), 1u);
    runner->StopAllRoutines(); // before the journals go
}

TEST_F(RoutineTest, AFailingRoutineEndsAndIsLogged) {
    auto body = []() -> Routine {
        // Waits first, so that the exception is thrown during a frame and not inside StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    };
    runner->StartRoutine(body());
    Step();
    EXPECT_EQ(runner->RoutineCount(), 0u);
    // Nobody awaits a routine, so its exception is reported in the log, and the step that ran it
    // returns normally.
    EXPECT_EQ(log->Messages(LogLevel::Error), std::vector<std::string>{"Unobserved task exception: routine broke"});
}

TEST_F(RoutineTest, AStoppedRoutineIsNotResumedByItsOperation) {
    Journal journal;
    auto operation = std::make_shared<AsyncResult<int>>();
    auto body = [](AsyncResultPtr<int> op, Journal& out) -> Routine {
        Farewell farewell{&out, "frame gone"};
        int value = co_await op;
        out.push_back("got " + std::to_string(value));
    };
    RoutineHandle handle = runner->StartRoutine(body(operation, journal));
    runner->StopRoutine(handle);
    // The operation outlives the routine that waited on it; completing it must not resume the
    // destroyed frame, so no "got 1" is written.
    operation->Complete(1);
    EXPECT_EQ(journal, Journal{"frame gone"});

    runner->StartRoutine(body(operation, journal)); // done already: continues inline
    // The second run has the value without suspending, so it writes and ends before StartRoutine
    // returns, with no step taken.
    EXPECT_EQ(journal, (Journal{"frame gone", "got 1", "frame gone"}));
}
