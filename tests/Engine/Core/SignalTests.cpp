#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Signal.h"

using Engine::Action;
using Engine::Delegate;
using Engine::Signal;

namespace {

struct Receiver {
    std::vector<std::string>* calls;
    std::string name;
    void Hit() { calls->push_back(name); }
    void Other() { calls->push_back(name + ".other"); }
    int Twice(int x) const { return 2 * x; }
};

int s_freeCalls = 0;
void FreeFunction() { ++s_freeCalls; }
void OtherFreeFunction() {}

} // namespace

TEST(Delegate, IdentityOfBoundMembersFunctionsAndClosures) {
    std::vector<std::string> calls;
    Receiver a{&calls, "a"}, b{&calls, "b"};

    auto aHit = Action<>::Bind<&Receiver::Hit>(&a);
    EXPECT_EQ(aHit, Action<>::Bind<&Receiver::Hit>(&a));   // same member, same receiver
    EXPECT_NE(aHit, Action<>::Bind<&Receiver::Hit>(&b));   // other receiver
    EXPECT_NE(aHit, Action<>::Bind<&Receiver::Other>(&a)); // other member

    Action<> f1(&FreeFunction);
    EXPECT_EQ(f1, Action<>(&FreeFunction));
    EXPECT_NE(f1, Action<>(&OtherFreeFunction));

    int n = 0;
    auto lambda = [&n] { ++n; };
    Action<> c1(lambda), c2(lambda);
    Action<> c1copy = c1;
    EXPECT_EQ(c1, c1copy); // copies share the closure
    EXPECT_NE(c1, c2);     // a second delegate from the same lambda is another closure
    c1copy();
    EXPECT_EQ(n, 1);

    Action<> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, nullptr);
    EXPECT_THROW(empty(), Engine::NullReferenceException);

    auto twice = Delegate<int(int)>::Bind<&Receiver::Twice>(&a);
    EXPECT_EQ(twice(21), 42);
}

TEST(Signal, RaisesInSubscriptionOrderAndUnsubscribesTheLastMatch) {
    std::vector<std::string> calls;
    Receiver a{&calls, "A"}, b{&calls, "B"};
    auto A = Action<>::Bind<&Receiver::Hit>(&a);
    auto B = Action<>::Bind<&Receiver::Hit>(&b);

    Signal<> s;
    s.Invoke(); // no subscribers: nothing
    s.Subscribe(A);
    s.Subscribe(B);
    s.Subscribe(A);
    s.Subscribe(nullptr); // ignored
    EXPECT_EQ(s.Count(), 3u);
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));

    calls.clear();
    s.Unsubscribe(A); // the last A goes
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

    s.Unsubscribe(Action<>::Bind<&Receiver::Other>(&a)); // not present
    s.Unsubscribe(nullptr);
    EXPECT_EQ(s.Count(), 2u);
    s.Clear();
    EXPECT_TRUE(s.Empty());
}

TEST(Signal, ChangesDuringARaiseApplyFromTheNextRaise) {
    Signal<> s;
    std::vector<std::string> calls;
    Action<> late = [&] { calls.push_back("late"); };
    Action<> added = [&] { calls.push_back("added"); };
    Action<> self;
    self = [&] {
        calls.push_back("self");
        s.Unsubscribe(self);
        s.Unsubscribe(late);
        s.Subscribe(added);
    };
    s.Subscribe(self);
    s.Subscribe(late);
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "late"}));
    calls.clear();
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(Signal, AFailingCallbackStopsTheRaiseAndReachesTheRaiser) {
    Signal<int> s;
    std::vector<int> seen;
    s.Subscribe([&](int v) { seen.push_back(v); });
    s.Subscribe([](int) { throw std::runtime_error("boom"); });
    s.Subscribe([&](int v) { seen.push_back(-v); });
    EXPECT_THROW(s.Invoke(1), std::runtime_error);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(s.Count(), 3u);
}

TEST(Signal, NestedRaiseRunsToTheEndWithTheCurrentList) {
    Signal<> s;
    std::vector<std::string> calls;
    int depth = 0;
    Action<> second = [&] { calls.push_back("second"); };
    s.Subscribe([&] {
        calls.push_back("first");
        if (depth++ == 0) {
            s.Subscribe(second);
            s.Invoke();
        }
    });
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "second"}));
}

// Under the sanitizers these show that a raise never walks a freed list.
TEST(Signal, ARaiseOutlivesItsListAndItsSignal) {
    std::vector<std::string> calls;
    {
        // Every callback changes the list; a nested raise changes it again.
        Signal<> s;
        int depth = 0;
        for (int i = 0; i < 3; ++i) {
            s.Subscribe([&, i] {
                calls.push_back("c" + std::to_string(i));
                s.Subscribe([] {});
                if (depth++ == 0) s.Invoke();
            });
        }
        s.Invoke();
        EXPECT_EQ(calls.size(), 6u); // c0, the nested c0 c1 c2, then c1 c2
    }
    calls.clear();
    {
        // The first callback destroys the signal; the rest of the raise still runs.
        auto s = std::make_unique<Signal<>>();
        s->Subscribe([&] {
            calls.push_back("destroy");
            s.reset();
        });
        s->Subscribe([&] { calls.push_back("after"); });
        s->Invoke();
        EXPECT_EQ(s, nullptr);
        EXPECT_EQ(calls, (std::vector<std::string>{"destroy", "after"}));
    }
    calls.clear();
    {
        // A nested raise destroys the signal; it and the raise around it both walk to the end.
        auto s = std::make_unique<Signal<>>();
        int depth = 0;
        s->Subscribe([&] {
            if (depth++ == 0) {
                calls.push_back("outer");
                s->Invoke();
                calls.push_back("back");
            } else {
                calls.push_back("inner destroys");
                s.reset();
            }
        });
        s->Subscribe([&] { calls.push_back("second"); });
        s->Invoke();
        EXPECT_EQ(s, nullptr);
        EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner destroys", "second", "back", "second"}));
    }
}

// The lists a raise kept are freed when it ends, and freeing them may destroy the signal itself
// (here the only owner of the signal's owner is a callback in a retired list): the signal must
// find no raise left, and its new list goes with it.
TEST(Signal, FreeingTheListsARaiseKeptMayDestroyTheSignal) {
    struct Owner {
        Signal<> signal;
    };
    auto owner = std::make_shared<Owner>();
    Owner* raw = owner.get();
    auto newListCapture = std::make_shared<int>(0);
    const std::weak_ptr<Owner> ownerAlive = owner;
    const std::weak_ptr<int> newListAlive = newListCapture;
    raw->signal.Subscribe([keep = owner, raw, newListCapture] {
        raw->signal.Clear();
        raw->signal.Subscribe([newListCapture] {});
    });
    owner.reset();
    newListCapture.reset();
    raw->signal.Invoke();
    EXPECT_TRUE(ownerAlive.expired());
    EXPECT_TRUE(newListAlive.expired());
}

TEST(Signal, CopiesKeepTheirOwnLists) {
    std::vector<std::string> calls;
    Receiver a{&calls, "A"}, b{&calls, "B"};
    auto A = Action<>::Bind<&Receiver::Hit>(&a);
    auto B = Action<>::Bind<&Receiver::Hit>(&b);
    Signal<> original;
    original.Subscribe(A);
    Signal<> copy(original);
    copy.Subscribe(B);
    Signal<> assigned;
    assigned = copy;
    original.Unsubscribe(A);
    assigned.Unsubscribe(B);
    EXPECT_EQ(original.Count(), 0u);
    EXPECT_EQ(copy.Callbacks(), (std::vector<Action<>>{A, B}));
    EXPECT_EQ(assigned.Callbacks(), (std::vector<Action<>>{A}));
}

// A callback moves its signal away and changes the new one; the raise goes on with its list.
TEST(Signal, ARaiseOutlivesAMoveOfItsSignal) {
    std::vector<std::string> calls;
    Signal<> s;
    Signal<> moved;
    s.Subscribe([&] {
        calls.push_back("move");
        moved = std::move(s);
        for (int i = 0; i < 8; ++i) moved.Subscribe([] {});
        moved.Clear();
    });
    s.Subscribe([&] { calls.push_back("after"); });
    s.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"move", "after"}));
    EXPECT_TRUE(moved.Empty());
}

// A poller that keeps the count it saw re-reads listeners only after a change: every change to a
// list of the type moves it, a raise or a read does not, and another type has a count of its own.
TEST(Signal, EveryChangeToAListMovesTheCountOfItsType) {
    using Counted = Signal<const std::string&>;
    Counted s;
    Counted other;
    auto callback = Counted::Callback([](const std::string&) {});
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"subscribe", [&] { s.Subscribe(callback); }},
        {"subscribe another", [&] { other.Subscribe(callback); }},
        {"unsubscribe", [&] { s.Unsubscribe(callback); }},
        {"clear", [&] { other.Clear(); }},
        {"copy", [&] { s = other; }},
        {"move", [&] { Counted taken(std::move(other)); }},
        {"move assign", [&] { other = std::move(s); }},
    };
    for (const auto& [name, change] : changes) {
        const std::uint32_t before = Counted::Changes();
        change();
        EXPECT_NE(Counted::Changes(), before) << name;
    }
    s.Subscribe(callback);
    const std::uint32_t seen = Counted::Changes();
    const std::uint32_t otherType = Signal<>::Changes();
    s.Invoke("raise");
    EXPECT_FALSE(s.Empty());
    EXPECT_TRUE(s.Contains(callback));
    s.Subscribe(Counted::Callback()); // ignored
    s.Unsubscribe(Counted::Callback([](const std::string&) {})); // not there
    EXPECT_EQ(Counted::Changes(), seen);
    Signal<> unrelated;
    unrelated.Subscribe([] {});
    EXPECT_EQ(Counted::Changes(), seen);
    EXPECT_NE(Signal<>::Changes(), otherType);
}
