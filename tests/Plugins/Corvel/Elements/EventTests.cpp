/*
 * Pins down how an event keeps its subscriptions and runs them on a raise. Callbacks run in the
 * order they were subscribed, on the list as it stood when the raise began, so changes made by a
 * callback wait for the next raise. Callbacks are matched by identity, empty ones are ignored, and
 * an exception leaves the raise at once. Most tests log calls by name and compare the log with the
 * expected order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Utils/DelegateUtils.h"

using namespace Corvel::Elements;
using Engine::Action;

namespace {

struct Recorder {
    std::vector<std::string> calls;
    // The action captures this, so the recorder must stay in place and outlive any event that
    // still holds the action. Each call makes a new callback with its own identity; to
    // unsubscribe, keep and pass the same action.
    Action<> Named(const std::string& name) {
        return Action<>([this, name] { calls.push_back(name); });
    }
};

} // namespace

TEST(Event, RaiseWithoutSubscribersDoesNothing) {
    Event<> event;
    EXPECT_NO_THROW(event.Invoke());
    Event<int, float, std::string> three;
    EXPECT_NO_THROW(three.Invoke(1, 2.0f, "x"));
}

TEST(Event, UnsubscribeRemovesTheLastMatchingSubscription) {
    Recorder r;
    auto a = r.Named("A"), b = r.Named("B");
    Event<> event;
    event.Subscribe(a);
    event.Subscribe(b);
    event.Subscribe(a);
    event.Invoke();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B", "A"}));

    r.calls.clear();
    // Takes out the last A from A, B, A and leaves A, B. Removing the first one would leave B, A.
    event.Unsubscribe(a);
    event.Invoke();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"}));

    r.calls.clear();
    // Has no match because it is a fresh callback, so the list stays as it was. The empty actions
    // below are ignored in both directions.
    event.Unsubscribe(r.Named("never added"));
    event.Unsubscribe(Action<>());
    event.Subscribe(Action<>());
    event.Invoke();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"}));
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextRaise) {
    Recorder r;
    Event<> event;
    auto late = r.Named("late");
    auto added = r.Named("added");
    // Declared before it is assigned so that the lambda can capture it by reference and
    // unsubscribe itself while it runs.
    Action<> self;
    self = Action<>([&] {
        r.calls.push_back("self");
        event.Unsubscribe(self);
        event.Unsubscribe(late);
        event.Subscribe(added);
    });
    event.Subscribe(self);
    event.Subscribe(late);

    // late still runs although self has just unsubscribed it, and added does not run yet. The
    // second raise finds added alone in the list.
    event.Invoke();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"self", "late"}));
    r.calls.clear();
    event.Invoke();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"added"}));
}

TEST(Event, NestedRaiseRunsToTheEndBeforeTheOuterGoesOn) {
    std::vector<std::string> calls;
    Event<int> event;
    event.Subscribe([&](int depth) {
        calls.push_back("first" + std::to_string(depth));
        // The depth check ends the recursion: the inner raise passes 1 and raises no further. It
        // runs both callbacks before the outer raise reaches its second one.
        if (depth == 0) event.Invoke(1);
    });
    event.Subscribe([&](int depth) { calls.push_back("second" + std::to_string(depth)); });
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first0", "first1", "second1", "second0"}));
}

TEST(Event, AFailingCallbackStopsTheRaiseAndReachesTheRaiser) {
    Recorder r;
    Event<> event;
    event.Subscribe(r.Named("1"));
    event.Subscribe([] { throw std::runtime_error("boom"); });
    event.Subscribe(r.Named("3"));
    // The exception passes through Invoke unchanged, so callback 1 has run and callback 3 is never
    // reached.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(r.calls, std::vector<std::string>{"1"});
}

TEST(Event, DisposeEmptiesAndTheEventStaysUsable) {
    Recorder r;
    Event<> event;
    for (const char* n : {"1", "2", "3"}) event.Subscribe(r.Named(n));
    event.Dispose();
    event.Invoke();
    EXPECT_TRUE(r.calls.empty());
    // A second Dispose on an empty event must be harmless, and a later Subscribe must work as on a
    // new event.
    event.Dispose();
    event.Subscribe(r.Named("A"));
    event.Invoke();
    EXPECT_EQ(r.calls, std::vector<std::string>{"A"});

    Engine::Signal<int> field;
    field.Subscribe([](int) {});
    DelegateUtils::Dispose(field);
    EXPECT_TRUE(field.Empty());
}

TEST(Event, PassesAllArgumentsInOrder) {
    Event<int, std::string, float> event;
    std::string seen;
    event.Subscribe([&](int a, std::string b, float c) { seen = std::to_string(a) + b + std::to_string(c); });
    IAction<int, std::string, float>& action = event;
    action.Invoke(1, "x", 0.5f);
    // std::to_string prints a float with six decimals, hence 0.500000.
    EXPECT_EQ(seen, "1x0.500000");
}

// Subscribing through one interface and raising through another reach the one list, and the
// action interface sits at the event's own address, so a raise through it needs no adjustment.
TEST(Event, EveryInterfaceReachesTheOneList) {
    Recorder r;
    auto event = std::make_shared<Event<>>();
    std::shared_ptr<IReactive<>> reactive = event;
    std::shared_ptr<IEvent<>> asEvent = event;
    std::shared_ptr<IAction<>> action = event;
    reactive->Subscribe(r.Named("via reactive"));
    asEvent->Subscribe(r.Named("via event"));
    action->Invoke();
    asEvent->Invoke();
    EXPECT_EQ(r.calls, (std::vector<std::string>{"via reactive", "via event", "via reactive", "via event"}));
    EXPECT_EQ(static_cast<const void*>(action.get()), static_cast<const void*>(event.get()));
}
