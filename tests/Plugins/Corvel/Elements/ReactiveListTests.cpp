/*
 * Tests a list that reports each change with an item event followed by a general state event. The
 * recorder logs the index, the value and the count seen by the subscriber, so the tests fix the
 * order of events and the moment the data changes. They also settle which bad indexes throw and
 * which are ignored, that enumeration fails after a change, and how changes made inside a callback
 * nest.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveList.h"

using namespace Corvel::Elements;

namespace {

// Records the list's events as "name(index,value)" and what the list held at the time.
struct ListEvents {
    std::vector<std::string> list;
    // The callbacks capture this and the list by reference, so both must stay in place for as long
    // as events are raised.
    explicit ListEvents(ReactiveList<std::string>& l) {
        auto item = [this, &l](const char* name) {
            return Engine::Action<int, std::string>([this, &l, name](int i, std::string v) {
                list.push_back(std::string(name) + "(" + std::to_string(i) + "," + v + ")#" + std::to_string(l.Count()));
            });
        };
        l.OnItemChanged.Subscribe(item("changed"));
        l.OnItemInserted.Subscribe(item("inserted"));
        l.OnItemDeleted.Subscribe(item("deleted"));
        l.OnCleared.Subscribe([this, &l] { list.push_back("cleared#" + std::to_string(l.Count())); });
        l.OnStateChanged.Subscribe([this] { list.push_back("state"); });
    }
    // Hands over the log and leaves it empty, so the next check sees just the events raised since.
    std::vector<std::string> Take() { return std::exchange(list, {}); }
};

using Seq = std::vector<std::string>;

std::vector<std::string> Contents(const ReactiveList<std::string>& l) {
    std::vector<std::string> out;
    for (const auto& s : l) out.push_back(s);
    return out;
}

} // namespace

TEST(ReactiveList, ChangesRaiseTheirEventThenStateChanged) {
    ReactiveList<std::string> l{"a", "b"};
    ListEvents e(l);
    l.Add("c");
    // An index equal to the count is allowed and appends, as 3 does here with three items.
    l.Insert(3, "d");
    l.Insert(0, "z");
    l.Set(1, "a"); // same value: still raised
    l.Remove("b");
    l.RemoveAt(0);
    // The inserts build z, a, b, c, d. Remove reports b at index 2, where it stood before removal,
    // and RemoveAt(0) reports z. The count after # is taken after the change, so a, c, d remain.
    EXPECT_EQ(e.Take(), (Seq{"inserted(2,c)#3", "state", "inserted(3,d)#4", "state", "inserted(0,z)#5", "state",
                             "changed(1,a)#5", "state", "deleted(2,b)#4", "state", "deleted(0,z)#3", "state"}));
    EXPECT_EQ(Contents(l), (Seq{"a", "c", "d"}));
    l.Clear();
    EXPECT_EQ(e.Take(), (Seq{"cleared#0", "state"}));
}

TEST(ReactiveList, NothingToDoRaisesNothing) {
    ReactiveList<std::string> l{"a"};
    ListEvents e(l);
    EXPECT_FALSE(l.Remove("x"));
    // RemoveAt ignores an index outside the list, while Insert, Set and operator[] throw for one.
    l.RemoveAt(-1);
    l.RemoveAt(1);
    // With one item, 1 would still be a valid place to insert, so 2 is the first index past the
    // end that must throw.
    EXPECT_THROW(l.Insert(2, "x"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(l.Insert(-1, "x"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(l.Set(1, "x"), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(l[1], Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(l[-1], Engine::ArgumentOutOfRangeException);
    l.Clear();
    // Drops the events of the first Clear. The second Clear finds an empty list and must raise
    // nothing.
    e.Take();
    l.Clear();
    EXPECT_TRUE(e.Take().empty());
    EXPECT_EQ(l.Count(), 0);
}

TEST(ReactiveList, RemoveTakesTheFirstOccurrence) {
    ReactiveList<std::string> l{"x", "y", "x"};
    ListEvents e(l);
    EXPECT_TRUE(l.Remove("x"));
    EXPECT_TRUE(l.Remove("x"));
    // From x, y, x the first call takes index 0 and leaves y, x, so the next x is found at index
    // 1.
    EXPECT_EQ(e.Take(), (Seq{"deleted(0,x)#2", "state", "deleted(1,x)#1", "state"}));
    EXPECT_EQ(l.IndexOf("y"), 0);
    EXPECT_EQ(l.IndexOf("x"), -1);
    EXPECT_FALSE(l.Contains("x"));
    EXPECT_FALSE(l.IsReadOnly());
}

TEST(ReactiveList, EnumerationFailsAfterAnyChange) {
    ReactiveList<std::string> l{"a", "b", "c"};
    // Set leaves the count as it was and the loop must still fail, so comparing sizes is not
    // enough to detect a change.
    EXPECT_THROW(
        {
            for (const auto& s : l)
                if (s == "a") l.Set(2, "C");
        },
        Engine::InvalidOperationException);
    EXPECT_THROW(
        {
            for (const auto& s : l)
                if (s == "b") l.Add("d");
        },
        Engine::InvalidOperationException);
    // The enumeration failed, but the changes made inside the loops stay: C from the first and d
    // from the second.
    EXPECT_EQ(Contents(l), (Seq{"a", "b", "C", "d"}));
}

TEST(ReactiveList, ConstructorsAndCopyTo) {
    EXPECT_THROW(ReactiveList<int>(-1), Engine::ArgumentOutOfRangeException);
    // The number is a capacity to reserve, not a size. The parentheses matter: with braces, C++
    // prefers an initializer-list constructor, which would make a list holding 10.
    ReactiveList<int> reserved(10);
    EXPECT_EQ(reserved.Count(), 0);

    ReactiveList<int> l(std::vector<int>{1, 2, 3});
    std::array<int, 5> out{};
    l.CopyTo(out, 2);
    EXPECT_EQ(out, (std::array<int, 5>{0, 0, 1, 2, 3}));
    std::array<int, 3> exact{};
    l.CopyTo(exact);
    EXPECT_EQ(exact, (std::array<int, 3>{1, 2, 3}));
    std::array<int, 3> small{9, 9, 9};
    // Starting at 1 leaves two slots for three items. The room must be checked before copying,
    // because the array is expected to keep its 9s after both failures.
    EXPECT_THROW(l.CopyTo(small, 1), Engine::ArgumentException);
    EXPECT_THROW(l.CopyTo(small, -1), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(small, (std::array<int, 3>{9, 9, 9}));
}

// A subscriber's nested change raises its own events before the outer operation finishes.
TEST(ReactiveList, NestedChangesFromSubscribers) {
    ReactiveList<std::string> l;
    std::vector<std::string> seen;
    l.OnItemInserted.Subscribe([&](int, std::string v) {
        seen.push_back("ins " + v);
        // Adding just for a ends the recursion, since the nested add brings in b.
        if (v == "a") l.Add("b");
    });
    l.OnStateChanged.Subscribe([&] { seen.push_back("state"); });
    l.Add("a");
    // The nested Add raises its insert and state events in full before control returns to the
    // outer Add, whose own state event comes last.
    EXPECT_EQ(seen, (Seq{"ins a", "ins b", "state", "state"}));
}
