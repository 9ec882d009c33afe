#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

// One thread that runs jobs one at a time in the order they were queued, so jobs on the same
// file never overlap. Jobs must not touch game state: they hand results back through
// MainLoopQueue::Main. The thread starts with the first job; destruction runs what is queued,
// then joins.
class BackgroundWorker {
public:
    explicit BackgroundWorker(std::string name);
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    void Enqueue(std::function<void()> job);

    // Blocks until every queued job has run (tests, shutdown).
    void WaitIdle();

    const std::string& Name() const { return _name; }

private:
    void Run();

    std::string _name;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Engine
