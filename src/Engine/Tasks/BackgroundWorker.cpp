#include "Engine/Tasks/BackgroundWorker.h"

#include <utility>

namespace Engine {

BackgroundWorker::BackgroundWorker(std::string name) : _name(std::move(name)) {}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void BackgroundWorker::Enqueue(std::function<void()> job) {
    if (!job) return;
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_one();
}

void BackgroundWorker::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void BackgroundWorker::Run() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        if (_jobs.empty()) return; // stopping, and everything queued has run
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        // A job reports its own failures through its result; one that escapes must not end
        // the thread and strand the jobs behind it.
        try {
            job();
        } catch (...) {
        }
        job = nullptr;
        lock.lock();
        _busy = false;
        if (_jobs.empty()) _idle.notify_all();
    }
}

} // namespace Engine
