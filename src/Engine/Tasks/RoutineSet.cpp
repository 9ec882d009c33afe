/*
 * Keeps the entries in step with the coroutine frames they point to. An entry exists from just
 * before the first resume until the routine finishes or is stopped, and both paths drop it before
 * the frame is destroyed.
 */
#include "Engine/Tasks/RoutineSet.h"

#include <algorithm>

#include "Engine/Tasks/TaskScheduler.h"

namespace Engine {

void Detail::RoutinePromise::FinalAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> handle) noexcept {
    RoutinePromise& promise = handle.promise();
    promise.running = false;
    if (promise.error) TaskScheduler::ReportUnobservedError(promise.error);
    if (promise.owner != nullptr) promise.owner->Finished(promise.id);
    handle.destroy();
}

RoutineHandle RoutineSet::Start(Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    Detail::RoutinePromise& promise = handle.promise();
    promise.owner = this;
    // Ids start at 1, so 0 stays the empty handle.
    promise.id = ++s_nextId;
    // Copied out now, because a routine without waits destroys its promise inside resume.
    const RoutineHandle result{promise.id};
    _entries.push_back({promise.id, &promise});
    // The initial suspension does not pass through Tracked, so the flag is set by hand.
    promise.running = true;
    handle.resume();
    return result;
}

void RoutineSet::Stop(RoutineHandle handle) {
    if (!handle) return;
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == handle.id; });
    if (it == _entries.end()) return;
    const Entry entry = *it;
    // Erased first, since destructors run by the stop may change _entries.
    _entries.erase(it);
    StopEntry(entry);
}

void RoutineSet::StopAll() {
    // One at a time from the newest: a stop runs destructors that may start or stop others.
    while (!_entries.empty()) {
        const Entry entry = _entries.back();
        _entries.pop_back();
        StopEntry(entry);
    }
}

bool RoutineSet::IsRunning(RoutineHandle handle) const noexcept {
    return handle && std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == handle.id; });
}

void RoutineSet::Finished(std::uint64_t id) noexcept {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == id; });
    if (it != _entries.end()) _entries.erase(it);
}

void RoutineSet::StopEntry(const Entry& entry) noexcept {
    // The final awaiter must not report back to a set that may be gone by then.
    entry.promise->owner = nullptr;
    Detail::CancelCoroutine(*entry.promise);
}

} // namespace Engine
