/*
 * Drives coroutine tasks by hand: a test passes an AsyncResult into a small coroutine, checks how
 * far the body got, then calls Complete and checks the rest, with no frame stepping in between.
 * String traces record the order of steps across nested awaits, and Tracker counts show when a
 * coroutine frame is gone. Detached tasks and the handler for unobserved errors belong to the
 * static TaskScheduler, so the fixture resets it on both sides of a test.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Tasks/AsyncResult.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskScheduler.h"

using Engine::AsyncResult;
using Engine::AsyncResultPtr;
using Engine::Task;
using Engine::TaskScheduler;

namespace {

class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the sink is added, so nothing logged by this reset lands in the entries a
        // test checks.
        TaskScheduler::Reset();
        log = std::make_shared<Engine::LogCapture>();
        Engine::Log::AddSink(log);
    }
    void TearDown() override {
        // The test body's locals are gone by now, so a task still detached must be dropped here,
        // not resumed into references to them.
        TaskScheduler::Reset();
        Engine::Log::RemoveSink(log);
    }

    std::shared_ptr<Engine::LogCapture> log;
};

// Counts its live copies, to see frames destroyed.
struct Tracker {
    explicit Tracker(int& alive) : _alive(&alive) { ++*_alive; }
    // Declaring this copy constructor suppresses the implicit move, so moving a Tracker into a
    // frame also copies and is counted.
    Tracker(const Tracker& other) : _alive(other._alive) { ++*_alive; }
    ~Tracker() { --*_alive; }
    int* _alive;
};

Task<int> Immediate(int value) { co_return value; }

// The frame holds its own share of the operation but only a reference to the trace, so the vector
// must outlive the task.
Task<int> AddOne(AsyncResultPtr<int> operation, std::vector<std::string>& trace) {
    trace.push_back("before");
    int value = co_await operation;
    trace.push_back("after");
    co_return value + 1;
}

// Fails only after resuming, so the caller picks the moment of failure by calling Complete; the
// awaited value is ignored.
Task<int> Throws(AsyncResultPtr<int> operation) {
    co_await operation;
    throw std::runtime_error("boom");
}

Task<> ThrowsNow() {
    throw std::runtime_error("at once");
    // Never reached, but it makes the function a coroutine. Without it the exception would leave
    // the call itself instead of being stored in the task.
    co_return;
}

Task<int> Chain(AsyncResultPtr<int> operation, std::vector<std::string>& trace) {
    trace.push_back("outer before");
    // The temporary inner task lives until this full expression ends, so its frame stays owned
    // while the outer coroutine is suspended.
    int inner = co_await AddOne(operation, trace);
    trace.push_back("outer after");
    co_return inner * 10;
}

Task<std::string> CatchInner(AsyncResultPtr<int> operation) {
    try {
        co_await Throws(operation);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "not thrown";
}

} // namespace

TEST_F(TaskTest, StartsAtOnceAndFinishesInsideTheCallWhenNothingWaits) {
    Task<int> task = Immediate(7);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 7);

    std::vector<std::string> trace;
    auto done = std::make_shared<AsyncResult<int>>();
    done->Complete(4);
    Task<int> chained = Chain(done, trace);
    // An awaited operation or task that is complete continues inline: nothing waits a frame.
    EXPECT_TRUE(chained.IsDone());
    // The completed 4 becomes 5 in AddOne, and Chain multiplies that by 10.
    EXPECT_EQ(chained.Result(), 50);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer before", "before", "after", "outer after"}));
}

TEST_F(TaskTest, ResumesWhenTheAwaitedOperationCompletes) {
    std::vector<std::string> trace;
    auto operation = std::make_shared<AsyncResult<int>>();
    Task<int> task = Chain(operation, trace);
    EXPECT_FALSE(task.IsDone());
    EXPECT_EQ(trace, (std::vector<std::string>{"outer before", "before"}));
    // Reading a result too early throws; it neither blocks nor returns a default.
    EXPECT_THROW(task.Result(), Engine::InvalidOperationException);

    // Resumes the whole chain before returning: 1 + 1 = 2 in AddOne, then 2 * 10 = 20 in Chain.
    operation->Complete(1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 20);
    EXPECT_EQ(trace.back(), "outer after");
}

TEST_F(TaskTest, ExceptionsReachTheAwaiter) {
    auto operation = std::make_shared<AsyncResult<int>>();
    Task<std::string> task = CatchInner(operation);
    operation->Complete(0);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "caught boom");

    Task<> failed = ThrowsNow();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    EXPECT_TRUE(log->Entries().empty()); // observed, so not reported
}

TEST_F(TaskTest, AwaitingANullOperationThrowsInTheAwaiter) {
    std::vector<std::string> trace;
    // The call itself returns normally: the exception is raised at the co_await inside the body
    // and kept in the task.
    Task<int> task = AddOne(nullptr, trace);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Engine::NullReferenceException);
}

TEST_F(TaskTest, UnobservedFailuresGoToTheHandlerOnce) {
    struct Case {
        const char* name;
        // True drops the handle while the coroutine is still suspended; false lets it fail first
        // and then drops the faulted task without reading it.
        bool dropBeforeCompletion;
    };
    for (const Case& c : {Case{"dropped, then fails", true}, Case{"fails, then dropped unread", false}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        // Installed anew in each round, because it captures that round's error list by reference.
        TaskScheduler::SetUnobservedErrorHandler([&](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                errors.push_back(e.what());
            }
        });
        auto operation = std::make_shared<AsyncResult<int>>();
        {
            // The inner block exists to end this handle's life at a known point, before or after
            // the failure.
            Task<int> task = Throws(operation);
            if (!c.dropBeforeCompletion) operation->Complete(0);
        }
        if (c.dropBeforeCompletion) {
            EXPECT_EQ(TaskScheduler::DetachedCount(), 1u);
            operation->Complete(0);
        }
        // Comparing with a one-element list catches a missing report as well as a double one.
        EXPECT_EQ(errors, std::vector<std::string>{"boom"});
        EXPECT_EQ(TaskScheduler::DetachedCount(), 0u);
    }
}

TEST_F(TaskTest, TheDefaultHandlerLogsTheFailure) {
    auto operation = std::make_shared<AsyncResult<int>>();
    Throws(operation); // fire and forget
    operation->Complete(0);
    EXPECT_EQ(log->Messages(Engine::LogLevel::Error), std::vector<std::string>{"Unobserved task exception: boom"});
}

TEST_F(TaskTest, ADroppedTaskRunsOnAndFreesItsFrame) {
    int alive = 0;
    bool ran = false;
    auto operation = std::make_shared<AsyncResult<int>>();
    // Captures nothing on purpose: captures live in the closure, not in the coroutine frame. The
    // unnamed Tracker parameter is still copied into the frame, which is what ties the count to
    // the frame's life.
    auto body = [](AsyncResultPtr<int> op, Tracker, bool& flag) -> Task<> {
        co_await op;
        flag = true;
    };
    body(operation, Tracker(alive), ran);
    // The temporary Tracker died at the end of the previous statement, so the one left belongs to
    // the suspended frame.
    EXPECT_EQ(alive, 1);
    operation->Complete(3);
    EXPECT_TRUE(ran);
    EXPECT_EQ(alive, 0);
}

TEST_F(TaskTest, ResetStopsDetachedTasks) {
    int alive = 0;
    bool ran = false;
    auto operation = std::make_shared<AsyncResult<int>>();
    auto body = [](AsyncResultPtr<int> op, Tracker, bool& flag) -> Task<> {
        co_await op;
        flag = true;
    };
    body(operation, Tracker(alive), ran);
    // Destroys the suspended frame while the operation it awaits is still alive and can complete
    // later.
    TaskScheduler::Reset();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(TaskScheduler::DetachedCount(), 0u);
    operation->Complete(1); // the stopped task is not resumed
    EXPECT_FALSE(ran);
}

TEST_F(TaskTest, ASecondAwaiterIsRefused) {
    auto operation = std::make_shared<AsyncResult<int>>();
    std::vector<std::string> trace;
    Task<int> shared = AddOne(operation, trace);
    // Takes the task by reference, so both calls await the same one.
    auto await = [](Task<int>& task) -> Task<int> { co_return co_await task; };
    Task<int> first = await(shared);
    // The first awaiter is already waiting, so this one faults at once and the first still gets 1
    // + 1 = 2.
    Task<int> second = await(shared);
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.Result(), Engine::InvalidOperationException);
    operation->Complete(1);
    EXPECT_EQ(first.Result(), 2);
}

TEST_F(TaskTest, MoveOnlyResultsMoveOutOfATemporaryTask) {
    auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(5); };
    auto use = [&]() -> Task<int> {
        // A unique_ptr cannot be copied, so this builds only if the await moves the result out of
        // the task.
        std::unique_ptr<int> p = co_await make();
        co_return *p;
    };
    EXPECT_EQ(use().Result(), 5);
}
