/*
 * Checks the variables that hold one value and the proxies that forward to callbacks: what counts
 * as a change, who is called and when, and what is stored afterwards. Writes subscribes a
 * recorder, pushes a list of values through a variable and returns the ones raised. The generic
 * variable of float and ReactiveFloat compare differently, so each has its own case table. The
 * remaining tests cover Dispose, writes and exceptions from inside a subscriber, and proxies with
 * absent callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Plugins/Corvel/Elements/Variables/ProxyVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveProxyVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

using namespace Corvel::Elements;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

// Returns the values that were raised, in order. The recorder refers to the local vector and stays
// subscribed, so the variable must not be written again after this returns; callers only read its
// value.
template <class V, class T>
std::vector<T> Writes(V& variable, const std::vector<T>& values) {
    std::vector<T> raised;
    variable.Subscribe(Engine::Action<T>([&raised](T v) { raised.push_back(v); }));
    // With T = bool the vector yields proxy objects, and the const reference then binds to a
    // temporary bool.
    for (const T& v : values) variable.SetValue(v);
    return raised;
}

// NaN never equals itself, so comparing the vectors with == would fail on matching NaNs. Zero and
// minus zero count as the same here.
bool SameFloats(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
    return true;
}

} // namespace

// Without an argument a variable starts from the default of its type: 0, false, an empty string or
// a null pointer.
TEST(ReactiveVariable, DefaultsAndConstructionRaiseNothing) {
    EXPECT_EQ(ReactiveInt().Value(), 0);
    EXPECT_FALSE(ReactiveBool().Value());
    EXPECT_EQ(ReactiveFloat().Value(), 0.0f);
    EXPECT_EQ(ReactiveVariable<std::string>().Value(), "");
    EXPECT_EQ(ReactiveVariable<std::shared_ptr<int>>().Value(), nullptr);
    EXPECT_EQ(ReactiveVariable<int>(5).Value(), 5);
}

TEST(ReactiveVariable, OnlyRealChangesAreStoredAndRaised) {
    ReactiveInt i(1);
    // The variable starts at 1, so writing 1 and the second 2 are not changes; only 2 and 3 are
    // raised.
    EXPECT_EQ(Writes(i, std::vector<int>{1, 2, 2, 3}), (std::vector<int>{2, 3}));
    ReactiveBool b;
    EXPECT_EQ(Writes(b, std::vector<bool>{false, true, true, false}), (std::vector<bool>{true, false}));
    ReactiveVariable<std::string> s("a");
    EXPECT_EQ(Writes(s, std::vector<std::string>{"a", "b", "b"}), std::vector<std::string>{"b"});

    // Objects compare by identity.
    auto p = std::make_shared<int>(1), q = std::make_shared<int>(1);
    ReactiveVariable<std::shared_ptr<int>> ptr(p);
    // p and q point to equal integers, yet q is a change because it is another object. Writing p
    // again is not.
    EXPECT_EQ(Writes(ptr, std::vector<std::shared_ptr<int>>{p, q}).size(), 1u);
}

// The generic variable of float compares exactly, with NaN equal to NaN and 0 equal to -0.
TEST(ReactiveVariable, GenericFloatUsesFloatEquality) {
    // There is no tolerance: 1.0000001f rounds to the float right after 1 and is still a change.
    struct Case {
        float initial;
        float written;
        bool raises;
    } cases[] = {
        {NaN, NaN, false}, {0.0f, -0.0f, false}, {1.0f, 1.0000001f, true}, {1.0f, NaN, true}, {NaN, 1.0f, true},
    };
    for (const Case& c : cases) {
        ReactiveVariable<float> v(c.initial);
        EXPECT_EQ(Writes(v, std::vector<float>{c.written}).size(), c.raises ? 1u : 0u) << c.initial << "->" << c.written;
    }
}

// ReactiveFloat ignores differences of one step between the smallest floats. NaN is a value
// of its own: entering and leaving it are changes (a NaN variable would otherwise be stuck
// for good); NaN to NaN is not.
TEST(ReactiveFloat, ChangeTestAndNaN) {
    // From 0, one such step is ignored and two steps are a change, so the tolerance matters only
    // next to zero. Around 1 neighbouring floats lie much further apart, and 1.0000001f is raised.
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float initial;
        float written;
        bool raises;
    } cases[] = {
        {1.0f, 1.0f, false}, {1.0f, 1.0000001f, true}, {0.0f, tiny, false},  {0.0f, 2 * tiny, true},
        {0.0f, -0.0f, false}, {1.0f, NaN, true},       {NaN, NaN, false},     {NaN, 1.0f, true},
    };
    for (const Case& c : cases) {
        ReactiveFloat v(c.initial);
        auto raised = Writes(v, std::vector<float>{c.written});
        EXPECT_EQ(raised.size(), c.raises ? 1u : 0u) << c.initial << "->" << c.written;
        // Checks the stored value too: an ignored write must leave the old one in place, so after
        // writing tiny to 0 the variable still reads exactly 0.
        EXPECT_TRUE(SameFloats({v.Value()}, {c.raises ? c.written : c.initial})) << c.initial << "->" << c.written;
    }

    ReactiveFloat stuck(1.0f);
    auto raised = Writes(stuck, std::vector<float>{NaN, NaN, 2.0f, 2.0f});
    // Entering NaN is raised, the second NaN is not, leaving it for 2 is raised and the repeated 2
    // is not.
    EXPECT_TRUE(SameFloats(raised, {NaN, 2.0f}));
    EXPECT_EQ(stuck.Value(), 2.0f);
}

TEST(ReactiveVariable, SubscribeDoesNotCallAndDisposeKeepsTheValue) {
    ReactiveInt v(3);
    int calls = 0;
    // Kept in a variable because Unsubscribe must later be given the same action.
    Engine::Action<int> count([&](int) { ++calls; });
    v.Subscribe(count);
    EXPECT_EQ(calls, 0);
    // Dispose removes the subscribers only. The variable keeps accepting writes and can be
    // subscribed to again.
    v.Dispose();
    v.SetValue(4);
    EXPECT_EQ(v.Value(), 4);
    EXPECT_EQ(calls, 0);
    v.Subscribe(count);
    v.SetValue(5);
    EXPECT_EQ(calls, 1);
    v.Unsubscribe(count);
    v.SetValue(6);
    EXPECT_EQ(calls, 1);
}

// A subscriber that writes again: the nested change is raised to everyone first, and the
// later subscribers of the outer change then get the outer value.
TEST(ReactiveVariable, NestedWriteFromASubscriber) {
    // Each entry holds the value passed and the value stored at that moment. Writing 1 calls a,
    // which writes 2; that inner write calls a and b with 2 before b gets the outer 1. "b1/2"
    // therefore shows b receiving 1 while the variable already holds 2, so the last argument a
    // subscriber sees need not be the current value.
    ReactiveVariable<int> v(0);
    std::vector<std::string> calls;
    v.Subscribe([&](int x) {
        calls.push_back("a" + std::to_string(x) + "/" + std::to_string(v.Value()));
        // The condition ends the recursion: the nested call arrives with x = 2 and writes nothing.
        if (x == 1) v.SetValue(2);
    });
    v.Subscribe([&](int x) { calls.push_back("b" + std::to_string(x) + "/" + std::to_string(v.Value())); });
    v.SetValue(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1/1", "a2/2", "b2/2", "b1/2"}));
}

TEST(ReactiveVariable, AFailingSubscriberLeavesTheValueStored) {
    ReactiveInt v;
    int later = 0;
    v.Subscribe([](int) { throw std::runtime_error("x"); });
    v.Subscribe([&](int) { ++later; });
    // The value is stored before anyone is called, so it stays 1. The exception leaves through
    // SetValue and the second subscriber is not reached.
    EXPECT_THROW(v.SetValue(1), std::runtime_error);
    EXPECT_EQ(v.Value(), 1);
    EXPECT_EQ(later, 0);
}

TEST(ProxyVariable, ForwardsToItsCallbacksAndToleratesAbsentOnes) {
    // With no callbacks a read gives the default value and a write is dropped.
    ProxyVariable<int> empty;
    EXPECT_EQ(empty.Value(), 0);
    EXPECT_NO_THROW(empty.SetValue(3));

    int store = 1;
    ProxyVariable<int> proxy([&] { return store; }, [&](int v) { store = v; });
    proxy.SetValue(5);
    proxy.SetValue(5);
    EXPECT_EQ(store, 5);
    EXPECT_EQ(proxy.Value(), 5);
    // Compose replaces both callbacks. With no setter the write of 1 is lost, so store keeps 5
    // while reads come from the new getter.
    proxy.Compose([] { return 9; }, nullptr);
    proxy.SetValue(1);
    EXPECT_EQ(store, 5);
    EXPECT_EQ(proxy.Value(), 9);
}

TEST(ReactiveProxyVariable, SubscriptionsGoToTheOwnersCallbacks) {
    ReactiveVariable<int> backing(1);
    // The proxy hands the action itself to backing. It passes by value through two callbacks, and
    // backing must still recognise it in Unsubscribe.
    ReactiveProxyVariable<int> proxy(
        [&] { return backing.Value(); }, [&](int v) { backing.SetValue(v); },
        [&](Engine::Action<int> a) { backing.Subscribe(a); }, [&](Engine::Action<int> a) { backing.Unsubscribe(a); });
    std::vector<int> seen;
    Engine::Action<int> record([&](int v) { seen.push_back(v); });
    proxy.Subscribe(record);
    proxy.SetValue(2);
    proxy.Unsubscribe(record);
    // Still reaches backing, so Value is 3, but record has been removed and saw only the 2.
    proxy.SetValue(3);
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_EQ(proxy.Value(), 3);

    ReactiveProxyVariable<int> empty;
    EXPECT_NO_THROW(empty.Subscribe(record));
    EXPECT_EQ(empty.Value(), 0);
}
