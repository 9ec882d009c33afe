/*
 * Checks the hash and the sorted reactive set through their shared interface and then by concrete
 * type: the events a change raises, set relations, enumeration order, null elements and the JSON
 * form. The table-driven tests build a fresh set from kKinds for each case, fill it before the
 * recorder subscribes, make one change and compare events and contents. Later tests name the
 * concrete type wherever ordering or null handling differs between the two. The load test builds a
 * Holder through the registrations in SetTest and checks that a load replaces contents silently
 * while keeping ordering and subscriptions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveHashSet.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveSortedSet.h"

using namespace Corvel::Elements;
using Set = IReactiveSet<int>;
using Seq = std::vector<std::string>;
using Ints = std::vector<int>;

namespace SetTest {

const Engine::TypeRegistration<ReactiveHashSet<int>> s_hash{"Corvel::Elements::ReactiveHashSet<int>"};
const Engine::TypeRegistration<ReactiveSortedSet<int>> s_sorted{"Corvel::Elements::ReactiveSortedSet<int>"};

// A holder whose sorted set was made with a descending ordering.
class Holder : public virtual Engine::Object {
public:
    // Starts from an empty span, so only the comparator matters here; a load must refill this set
    // without losing it.
    ReactiveSortedSet<int> descending{std::span<const int>(), [](const int& a, const int& b) { return a > b; }};
    ReactiveHashSet<int> hash;
    int raised = 0;

    // Adds 9 before subscribing, so raised is still 0 when construction ends. The 9 also proves
    // that a load replaces contents: the test reads back {3, 2, 1} and {4, 5}, with no 9 in
    // either. The handlers capture this, so a Holder must stay at its address.
    Holder() {
        for (Set* s : std::initializer_list<Set*>{&descending, &hash}) {
            s->Add(9);
            s->OnItemAdded.Subscribe([this](int) { ++raised; });
            s->OnStateChanged.Subscribe([this] { ++raised; });
        }
    }

    // These names are the keys of the JSON object that SaveAndLoadMirror reads.
    static void Register(Engine::TypeBuilder<Holder> type) {
        type.Field("descending", &Holder::descending).Field("hash", &Holder::hash);
    }
};

// Must match the "$type" in the JSON of SaveAndLoadMirror.
const Engine::TypeRegistration<Holder> s_holder{"SetTest::Holder"};

} // namespace SetTest

namespace {

// Keeps events as text in the order raised, so one comparison covers kind, value and sequence. The
// handlers hold this and the set by reference, so the recorder must stay in place and outlive the
// last change to the set.
struct SetEvents {
    Seq list;
    explicit SetEvents(Set& s) {
        s.OnItemAdded.Subscribe([this](int v) { list.push_back("added(" + std::to_string(v) + ")"); });
        s.OnItemRemoved.Subscribe([this](int v) { list.push_back("removed(" + std::to_string(v) + ")"); });
        // Reads the count inside the handler: "cleared#0" shows that the set is already empty when
        // OnCleared is raised.
        s.OnCleared.Subscribe([this, &s] { list.push_back("cleared#" + std::to_string(s.Count())); });
        s.OnStateChanged.Subscribe([this] { list.push_back("state"); });
    }
};

struct Kind {
    const char* name;
    // A factory rather than an instance, so that no case sees elements or subscribers left by
    // another.
    std::function<std::shared_ptr<Set>()> make;
};

const std::vector<Kind> kKinds = {
    {"ReactiveHashSet", [] { return std::make_shared<ReactiveHashSet<int>>(); }},
    {"ReactiveSortedSet", [] { return std::make_shared<ReactiveSortedSet<int>>(); }},
};

// Sorts the copy because a hash set's order is not something to compare against. The buffer is
// sized from Count first, since CopyTo throws when the elements do not fit.
Ints Sorted(const Set& s) {
    std::vector<int> out(static_cast<std::size_t>(s.Count()));
    s.CopyTo(out, 0);
    std::sort(out.begin(), out.end());
    return out;
}

// Keeps the order of enumeration, unlike Sorted, so it can test the ordering itself.
template <class S>
Ints Walk(const S& s) {
    Ints out;
    for (int v : s) out.push_back(v);
    return out;
}

} // namespace

// Both sets follow one change table; each case starts from {1, 2} unless it says otherwise.
TEST(ReactiveSet, EventTableOfBothKinds) {
    // One row of the table. Operations whose lambda ends in "return true" have no result to check;
    // the constant only makes them fit the common signature.
    struct Case {
        const char* what;
        bool startEmpty;
        std::function<bool(Set&)> change;
        bool result;
        Seq events;
        Ints after;
    };
    const Ints none;
    const Ints two_three{2, 3};
    // Add, Remove and Clear raise an event only when the contents change. The bulk operations
    // raise a single "state" and no per-element events, even if {1, 2} ends up unchanged; except
    // and intersect on an empty set raise nothing. In the symmetric except with {2, 3, 3}, 2
    // leaves and 3 joins once: the repeated 3 does not toggle it out again, which gives {1, 3}.
    const std::vector<Case> cases = {
        {"add of a new element", false, [](Set& s) { return s.Add(3); }, true, {"added(3)"}, {1, 2, 3}},
        {"add of a present element", false, [](Set& s) { return s.Add(1); }, false, {}, {1, 2}},
        {"remove", false, [](Set& s) { return s.Remove(2); }, true, {"removed(2)"}, {1}},
        {"remove of an absent element", false, [](Set& s) { return s.Remove(5); }, false, {}, {1, 2}},
        {"clear", false, [](Set& s) { s.Clear(); return true; }, true, {"cleared#0"}, {}},
        {"clear of an empty set", true, [](Set& s) { s.Clear(); return true; }, true, {}, {}},
        {"union adding", false, [&](Set& s) { s.UnionWith(two_three); return true; }, true, {"state"}, {1, 2, 3}},
        {"union with nothing", false, [&](Set& s) { s.UnionWith(none); return true; }, true, {"state"}, {1, 2}},
        {"symmetric except", false, [&](Set& s) { s.SymmetricExceptWith(std::vector{2, 3, 3}); return true; }, true, {"state"}, {1, 3}},
        {"symmetric except of nothing", false, [&](Set& s) { s.SymmetricExceptWith(none); return true; }, true, {"state"}, {1, 2}},
        {"except", false, [&](Set& s) { s.ExceptWith(two_three); return true; }, true, {"state"}, {1}},
        {"except removing nothing", false, [&](Set& s) { s.ExceptWith(std::vector{7}); return true; }, true, {"state"}, {1, 2}},
        {"except on an empty set", true, [&](Set& s) { s.ExceptWith(two_three); return true; }, true, {}, {}},
        {"intersect", false, [&](Set& s) { s.IntersectWith(two_three); return true; }, true, {"state"}, {2}},
        {"intersect on an empty set", true, [&](Set& s) { s.IntersectWith(two_three); return true; }, true, {}, {}},
    };
    for (const Kind& kind : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
            auto s = kind.make();
            if (!c.startEmpty) {
                s->Add(1);
                s->Add(2);
            }
            // Subscribed after the two Adds, otherwise "added(1)" and "added(2)" would head every
            // list.
            SetEvents events(*s);
            EXPECT_EQ(c.change(*s), c.result);
            EXPECT_EQ(events.list, c.events);
            EXPECT_EQ(Sorted(*s), c.after);
        }
}

TEST(ReactiveSet, RelationsAndCopyTo) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto s = kind.make();
        s->UnionWith(std::vector{1, 2});
        // Duplicates in the argument do not count: {2, 1, 1} is the set {1, 2}, so s is a subset
        // of it but not a proper one.
        EXPECT_TRUE(s->IsSubsetOf(std::vector{2, 1, 1}));
        EXPECT_FALSE(s->IsProperSubsetOf(std::vector{2, 1, 1}));
        EXPECT_TRUE(s->IsProperSubsetOf(std::vector{1, 2, 3}));
        EXPECT_TRUE(s->IsSupersetOf(std::vector{1}));
        EXPECT_TRUE(s->IsProperSupersetOf(std::vector{1, 1}));
        EXPECT_FALSE(s->IsProperSupersetOf(std::vector{1, 2}));
        EXPECT_TRUE(s->SetEquals(std::vector{2, 2, 1}));
        EXPECT_FALSE(s->SetEquals(std::vector{1}));
        EXPECT_TRUE(s->Overlaps(std::vector{5, 2}));
        EXPECT_FALSE(s->Overlaps(std::vector{5}));
        std::array<int, 2> small{};
        // Two elements from index 1 would need three slots, and small has two. A negative index is
        // reported by a different exception type.
        EXPECT_THROW(s->CopyTo(small, 1), Engine::ArgumentException);
        EXPECT_THROW(s->CopyTo(small, -1), Engine::ArgumentOutOfRangeException);
        // Still all zeros, so both bad calls were refused before any element was written.
        EXPECT_EQ(small, (std::array<int, 2>{0, 0}));
    }
    ReactiveHashSet<int> built(std::vector{3, 3, 4});
    EXPECT_EQ(Sorted(built), (Ints{3, 4}));
}

TEST(ReactiveSet, SortedSetOrderAndEnumeration) {
    // A null comparator selects the default ascending order, and the repeated 1 is dropped.
    ReactiveSortedSet<int> ascending(std::vector{5, 1, 3, 1}, nullptr);
    EXPECT_EQ(Walk(ascending), (Ints{1, 3, 5}));
    ReactiveSortedSet<int> descending(std::vector{5, 1, 3}, [](const int& a, const int& b) { return a > b; });
    EXPECT_EQ(Walk(descending), (Ints{5, 3, 1}));
    // A change made during enumeration ends in an exception. The descending order visits 5 first,
    // so the Add happens while elements are still left to visit.
    EXPECT_THROW(
        {
            for (int v : descending)
                if (v == 5) descending.Add(4);
        },
        Engine::InvalidOperationException);
    // A bulk operation that adds an element breaks a running enumeration just as Add does.
    EXPECT_THROW(
        {
            for (int v : ascending)
                if (v == 1) ascending.UnionWith(std::vector{9});
        },
        Engine::InvalidOperationException);
    EXPECT_NO_THROW({
        for (int v : ascending)
            if (v == 1) ascending.Add(3); // present: nothing changed
    });
}

// Fixed: a null element can never be stored, so nothing needs finding or removing later.
TEST(ReactiveSet, SortedSetRefusesNullAlike) {
    using Ptr = std::shared_ptr<int>;
    ReactiveSortedSet<Ptr> set;
    int raised = 0;
    set.OnItemAdded.Subscribe([&](Ptr) { ++raised; });
    set.OnItemRemoved.Subscribe([&](Ptr) { ++raised; });
    EXPECT_FALSE(set.Add(nullptr));
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_FALSE(set.Remove(nullptr));
    auto a = std::make_shared<int>(1);
    // The null is skipped and a is stored, so Count is 1. The bulk operation raises neither
    // OnItemAdded nor OnItemRemoved, which is why raised is still 0 at the end.
    set.UnionWith(std::vector<Ptr>{nullptr, a});
    EXPECT_EQ(set.Count(), 1);
    // A null in the argument counts as an element the set lacks, so {a} does not equal {a, null}.
    EXPECT_FALSE(set.SetEquals(std::vector<Ptr>{a, nullptr}));
    EXPECT_EQ(raised, 0);

    ReactiveHashSet<Ptr> hash; // the hash set keeps null as an element
    EXPECT_TRUE(hash.Add(nullptr));
    EXPECT_TRUE(hash.Contains(nullptr));
    EXPECT_TRUE(hash.Remove(nullptr));
}

TEST(ReactiveSet, SaveAndLoadMirror) {
    ReactiveSortedSet<int> sorted(std::vector{5, 1, 3}, nullptr);
    // Items are written in the set's own order, not in the order given to the constructor.
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(sorted), Engine::Json::parse(R"({"items": [1, 3, 5]})"));
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(ReactiveHashSet<int>()), Engine::Json::parse(R"({"items": []})"));

    // The items are neither unique nor in descending order, so the load has to drop the second 1
    // and sort with the holder's comparator.
    auto holder = Engine::JsonSerializer::Read<SetTest::Holder>(
        Engine::Json::parse(R"({"$type": "SetTest::Holder", "descending": {"items": [1, 3, 1, 2]}, "hash": {"items": [4, 4, 5]}})"),
        "assets/Test.json");
    ASSERT_NE(holder, nullptr);
    // The handlers from the constructor were already attached during the load, so 0 means that
    // loading raised neither event.
    EXPECT_EQ(holder->raised, 0);
    // Fixed: the ordering given to the constructor survives the load.
    EXPECT_EQ(Walk(holder->descending), (Ints{3, 2, 1}));
    EXPECT_EQ(Sorted(holder->hash), (Ints{4, 5}));
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(holder->descending), Engine::Json::parse(R"({"items": [3, 2, 1]})"));
    // Those handlers also survive the load. Add raises OnItemAdded but not OnStateChanged, so
    // raised goes to 1 and not 2.
    holder->hash.Add(6);
    EXPECT_EQ(holder->raised, 1);
}
