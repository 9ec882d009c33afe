/*
 * Resumes waiting coroutines from the frame's routine phase and controls how stopped or dropped
 * ones are destroyed. Waits put their nodes in one shared list, which Tick tests and resumes from.
 * CancelCoroutine destroys a suspended frame but only marks a running one, while unfinished tasks
 * dropped outside a stop join a linked list that Reset walks. The shared state has no lock, so
 * calls must not overlap across threads.
 */
#include "Engine/Tasks/TaskScheduler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Detail/PromiseBase.h"
#include "Engine/Tasks/Detail/WaitNode.h"

namespace Engine {
namespace {

struct SchedulerState {
    std::vector<Detail::WaitNode*> waiting;
    std::vector<Detail::WaitNode*> scan; // the list being ticked; null where a node left
    bool ticking = false;
    bool hooked = false;
    int cancelDepth = 0;
    Detail::PromiseBase* detached = nullptr;
    std::size_t detachedCount = 0;
    TaskScheduler::ErrorHandler handler;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

// Plugs the scheduler into the frame; made with the first wait, dropped when the runtime resets.
class FrameDriver {
public:
    FrameDriver() {
        Runtime::Hooks().OnRoutines.Subscribe(&TaskScheduler::Tick);
        State().hooked = true;
    }
    ~FrameDriver() {
        State().hooked = false;
        TaskScheduler::Reset();
    }
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;
};

// While one is alive, Task::Release cancels unfinished tasks instead of detaching them. It counts
// because stops nest: destroying a frame that holds a suspended task takes the depth from 0 to 1
// to 2 and back.
struct CancelScope {
    CancelScope() { ++State().cancelDepth; }
    ~CancelScope() { --State().cancelDepth; }
    CancelScope(const CancelScope&) = delete;
    CancelScope& operator=(const CancelScope&) = delete;
};

void DefaultHandler(std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Unobserved task exception: " + what);
}

// Does nothing for a promise outside the list, so the promise's destructor can call it again after
// Reset has unlinked it.
void Unlink(Detail::PromiseBase& promise) noexcept {
    if (!promise.inDetachedList) return;
    SchedulerState& s = State();
    if (promise.prevDetached != nullptr)
        promise.prevDetached->nextDetached = promise.nextDetached;
    else
        s.detached = promise.nextDetached;
    if (promise.nextDetached != nullptr) promise.nextDetached->prevDetached = promise.prevDetached;
    promise.prevDetached = promise.nextDetached = nullptr;
    promise.inDetachedList = false;
    --s.detachedCount;
}

} // namespace

namespace Detail {

PromiseBase::~PromiseBase() { Unlink(*this); }

void DestroyStopped(PromiseBase& promise) noexcept {
    CancelScope scope;
    promise.self.destroy();
}

WaitNode::~WaitNode() {
    if (queued) RemoveWait(*this);
}

void WaitNode::Enqueue(std::coroutine_handle<> waiting, bool (*due)(WaitNode&)) {
    handle = waiting;
    isDue = due;
    EnqueueWait(*this);
}

} // namespace Detail

void TaskScheduler::SetUnobservedErrorHandler(ErrorHandler handler) { State().handler = std::move(handler); }

void TaskScheduler::ReportUnobservedError(std::exception_ptr error) noexcept {
    if (!error) return;
    try {
        // A copy, so a handler that installs another one is not destroyed while it runs.
        const ErrorHandler handler = State().handler;
        if (handler)
            handler(error);
        else
            DefaultHandler(error);
    } catch (...) {
        // A failing handler must not take the frame down with it.
    }
}

void Detail::EnqueueWait(WaitNode& node) {
    SchedulerState& s = State();
    if (!s.hooked) Runtime::GetService<FrameDriver>();
    s.waiting.push_back(&node);
    node.queued = true;
}

void Detail::RemoveWait(WaitNode& node) noexcept {
    if (!node.queued) return;
    node.queued = false;
    SchedulerState& s = State();
    // The slot is emptied, not erased, because Tick is indexing this list. A node not found there
    // began its wait during the tick and is in waiting.
    if (s.ticking) {
        auto it = std::find(s.scan.begin(), s.scan.end(), &node);
        if (it != s.scan.end()) {
            *it = nullptr;
            return;
        }
    }
    auto it = std::find(s.waiting.begin(), s.waiting.end(), &node);
    if (it != s.waiting.end()) s.waiting.erase(it);
}

// With A, B and C listed, suppose A is due, begins a wait D and destroys C's frame. The scan
// becomes null, B, null; if B is not due, the list ends as B, D, and D is first tested in the next
// tick.
void TaskScheduler::Tick() {
    SchedulerState& s = State();
    // A nested call would swap the lists under the running loop.
    if (s.ticking) return;
    s.ticking = true;
    std::swap(s.waiting, s.scan); // waits that begin during the tick go to the emptied list
    for (std::size_t i = 0; i < s.scan.size(); ++i) {
        Detail::WaitNode* node = s.scan[i];
        if (node == nullptr || !node->isDue(*node)) continue;
        // Both marks are cleared before resuming, since the coroutine may destroy the node along
        // with its frame.
        s.scan[i] = nullptr;
        node->queued = false;
        node->handle.resume();
    }
    // Still waiting, in their order, then the waits begun during the tick.
    s.scan.erase(std::remove(s.scan.begin(), s.scan.end(), nullptr), s.scan.end());
    s.scan.insert(s.scan.end(), s.waiting.begin(), s.waiting.end());
    s.waiting.clear();
    std::swap(s.waiting, s.scan);
    s.ticking = false;
}

std::size_t TaskScheduler::WaitingCount() noexcept {
    const SchedulerState& s = State();
    std::size_t count = s.waiting.size();
    if (s.ticking) count += static_cast<std::size_t>(std::count_if(s.scan.begin(), s.scan.end(), [](auto* n) { return n != nullptr; }));
    return count;
}

std::size_t TaskScheduler::DetachedCount() noexcept { return State().detachedCount; }

void TaskScheduler::Reset() {
    SchedulerState& s = State();
    // Stop detached tasks; each stop may detach or finish others, so start again from the head.
    for (Detail::PromiseBase* p = s.detached; p != nullptr; p = s.detached) {
        // Either branch must unlink the head, here directly and below through the promise's
        // destructor, or the loop would not advance.
        if (p->running) {
            Unlink(*p); // cannot be destroyed from inside itself; it ends on its own
            continue;
        }
        CancelScope scope;
        p->self.destroy();
    }
    // These nodes may outlive the lists, so their destructors must not look for them there.
    // Emptying scan also ends the loop of a Tick in progress.
    for (Detail::WaitNode* node : s.waiting) node->queued = false;
    for (Detail::WaitNode* node : s.scan)
        if (node != nullptr) node->queued = false;
    s.waiting.clear();
    s.scan.clear();
    s.handler = ErrorHandler();
}

void Detail::DetachTask(PromiseBase& promise) noexcept {
    promise.detached = true;
    promise.continuation = nullptr;
    if (promise.inDetachedList) return;
    SchedulerState& s = State();
    promise.nextDetached = s.detached;
    promise.prevDetached = nullptr;
    if (s.detached != nullptr) s.detached->prevDetached = &promise;
    s.detached = &promise;
    promise.inDetachedList = true;
    ++s.detachedCount;
}

void Detail::CancelCoroutine(PromiseBase& promise) noexcept {
    if (promise.running) {
        promise.stopRequested = true;
        // The owner lets go now; a task that ends without another wait is then destroyed by
        // FinishTask.
        DetachTask(promise);
        return;
    }
    CancelScope scope;
    promise.self.destroy();
}

bool Detail::IsCancelling() noexcept { return State().cancelDepth > 0; }

// The final suspension bypasses await_transform, so running is cleared here. A frame that is not
// detached stays alive for its Task to read the result or error, and the returned handle is
// resumed next.
std::coroutine_handle<> Detail::FinishTask(PromiseBase& promise) noexcept {
    promise.running = false;
    if (promise.detached) {
        if (promise.error) TaskScheduler::ReportUnobservedError(promise.error);
        promise.self.destroy();
        return std::noop_coroutine();
    }
    if (std::coroutine_handle<> next = std::exchange(promise.continuation, {})) return next;
    return std::noop_coroutine();
}

} // namespace Engine
