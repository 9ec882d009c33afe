/*
 * Covers the pieces that carry work between threads and the main loop: a queue that any thread
 * posts to and one thread pumps, a result object with completion callbacks, and a worker that runs
 * jobs in order on its own thread. The tests record what ran in vectors and compare the order, and
 * use the pump's return value as the number of actions run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Engine/Tasks/AsyncResult.h"
#include "Engine/Tasks/BackgroundWorker.h"
#include "Engine/Tasks/MainLoopQueue.h"
#include "Support/AllocationCounter.h"

using Engine::Action;
using Engine::AsyncResult;
using Engine::BackgroundWorker;
using Engine::MainLoopQueue;

TEST(MainLoopQueue, PumpRunsInPostingOrderAndLeavesLaterPostsForTheNextPump) {
    MainLoopQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] {
        ran.push_back(2);
        queue.Post([&] { ran.push_back(4); });
        EXPECT_EQ(queue.Pump(), 0u); // nested pump does nothing
    });
    queue.Post([&] { ran.push_back(3); });
    queue.Post(Action<>()); // empty is ignored

    // Three, not four: the empty action was never queued.
    EXPECT_EQ(queue.PendingCount(), 3u);
    // The action posted during this pump is left for the next, so an action that posts itself
    // again cannot keep one pump running for ever.
    EXPECT_EQ(queue.Pump(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Pump(), 1u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.Pump(), 0u);
}

TEST(MainLoopQueue, PostsFromManyThreadsEachRunOnceInTheirThreadsOrder) {
    MainLoopQueue queue;
    constexpr int THREADS = 4;
    constexpr int POSTS = 500;
    // Needs no lock: the posting threads only queue the actions, and the pumping thread alone
    // writes here.
    std::vector<std::vector<int>> seen(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([&, t] {
            // The thread number and the counter are copied, since both loops have moved on by the
            // time the action runs.
            for (int i = 0; i < POSTS; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
        });
    // Pumping starts while the threads are still posting, so posts and pumps overlap until all
    // 2000 actions have run.
    std::size_t ran = 0;
    while (ran < THREADS * POSTS) ran += queue.Pump();
    for (auto& thread : threads) thread.join();
    // With every thread joined, a leftover here would mean that some action was queued twice.
    EXPECT_EQ(queue.Pump(), 0u);
    for (int t = 0; t < THREADS; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(POSTS));
        for (int i = 0; i < POSTS; ++i) ASSERT_EQ(seen[t][i], i);
    }
}

TEST(MainLoopQueue, AThrowingActionReachesThePumperAndTheRestRunNextPump) {
    MainLoopQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { ran.push_back(3); });
    EXPECT_THROW(queue.Pump(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    queue.Post([&] { ran.push_back(4); });
    // The throwing action was used up by the failed pump; what remains is 3, followed by the newly
    // posted 4.
    EXPECT_EQ(queue.Pump(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST(AsyncResult, CallbacksRunOnCompletionInOrderAndAtOnceWhenDone) {
    AsyncResult<int> operation;
    std::vector<int> seen;
    EXPECT_FALSE(operation.IsDone());
    // Asking too early throws instead of blocking.
    EXPECT_THROW(operation.Result(), Engine::InvalidOperationException);
    operation.Then([&](const int& v) { seen.push_back(v); });
    operation.Then([&](const int& v) { seen.push_back(v * 10); });
    EXPECT_TRUE(seen.empty());

    operation.Complete(7);
    EXPECT_TRUE(operation.IsDone());
    EXPECT_EQ(operation.Result(), 7);
    EXPECT_EQ(seen, (std::vector<int>{7, 70}));

    // A callback added after completion runs inside Then: 7 + 1 gives 8.
    operation.Then([&](const int& v) { seen.push_back(v + 1); });
    EXPECT_EQ(seen, (std::vector<int>{7, 70, 8}));
    // A result is set once; the refused second value leaves the 7 in place.
    EXPECT_THROW(operation.Complete(9), Engine::InvalidOperationException);
    EXPECT_EQ(operation.Result(), 7);
}

TEST(BackgroundWorker, RunsJobsInOrderOffTheCallingThreadAndDrainsOnDestruction) {
    std::vector<int> order;
    // Starts true and is cleared by any job that finds itself on the caller's thread.
    std::atomic<bool> offThread{true};
    const auto caller = std::this_thread::get_id();
    {
        BackgroundWorker worker("test");
        for (int i = 0; i < 50; ++i)
            worker.Enqueue([&, i] {
                if (std::this_thread::get_id() == caller) offThread = false;
                // The vector has no lock: one worker thread appends in turn, and the test reads
                // only after WaitIdle or after the worker is destroyed.
                order.push_back(i);
            });
        // An exception that leaves a job must not end the worker; the ten jobs queued below still
        // have to run.
        worker.Enqueue([] { throw std::runtime_error("a job that escapes"); });
        worker.WaitIdle();
        EXPECT_EQ(order.size(), 50u);
        // There is no WaitIdle after these, so the destructor at the end of the block has to
        // finish them.
        for (int i = 50; i < 60; ++i) worker.Enqueue([&, i] { order.push_back(i); });
    }
    ASSERT_EQ(order.size(), 60u);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(order[i], i);
    EXPECT_TRUE(offThread);
}

TEST(MainLoopQueue, AnEmptyPumpAllocatesNothing) {
    MainLoopQueue queue;
    int ran = 0;
    queue.Post([&] { ++ran; });
    // The first post and pump come before the baseline, so storage they set up is not counted.
    queue.Pump();
    const long before = TestSupport::AllocationCounter::Total();
    for (int i = 0; i < 1000; ++i) queue.Pump();
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    EXPECT_EQ(ran, 1);
}
