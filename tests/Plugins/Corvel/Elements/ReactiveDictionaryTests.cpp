/*
 * Runs the same expectations over three keyed collections, one unordered and two sorted, through
 * their common interface, so a change to one kind must keep them in step. A recorder logs each
 * event with the count seen at that moment, which shows that the data changes before the event is
 * raised. Other tests cover lookup, key order, enumeration that fails after a change, and saving
 * and loading as a list of pairs. The Holder class stands for a loaded object whose constructor
 * has already filled and watched its collections.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Data/JsonSerializer.h"
#include "Engine/Data/TypeRegistration.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveDictionary.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveSortedDictionary.h"
#include "Plugins/Corvel/Elements/Collections/ReactiveSortedList.h"

using namespace Corvel::Elements;
using Dict = IReactiveDictionary<int, std::string>;
using Seq = std::vector<std::string>;

namespace {

// These objects sit at namespace scope so that the types are registered before a test body runs.
// Each one ties a type to the name given here.
const Engine::TypeRegistration<ReactiveDictionary<int, std::string>> s_dict{
    "Corvel::Elements::ReactiveDictionary<int,std::string>"};
const Engine::TypeRegistration<ReactiveSortedDictionary<int, std::string>> s_sortedDict{
    "Corvel::Elements::ReactiveSortedDictionary<int,std::string>"};
const Engine::TypeRegistration<ReactiveSortedList<int, std::string>> s_sortedList{
    "Corvel::Elements::ReactiveSortedList<int,std::string>"};

// Records the events as "name(key,value)" with the count seen by the subscriber.
struct DictEvents {
    Seq list;
    // Hooks into the dictionary's five events. The callbacks capture this and the dictionary by
    // reference, so the recorder must not be moved or copied and must not be destroyed while the
    // dictionary can still raise.
    explicit DictEvents(Dict& d) {
        // Builds a recording callback for one event name. The name is captured as a pointer, which
        // is fine for the string literals passed below.
        auto item = [this, &d](const char* name) {
            return Engine::Action<int, std::string>([this, &d, name](int k, std::string v) {
                // Count is read inside the callback, so the number after # is the size after the
                // change: adding a third entry gives #3, and removing one of two gives #1.
                list.push_back(std::string(name) + "(" + std::to_string(k) + "," + v + ")#" + std::to_string(d.Count()));
            });
        };
        d.OnItemChanged.Subscribe(item("changed"));
        d.OnItemAdded.Subscribe(item("added"));
        d.OnItemRemoved.Subscribe(item("removed"));
        d.OnCleared.Subscribe([this, &d] { list.push_back("cleared#" + std::to_string(d.Count())); });
        d.OnStateChanged.Subscribe([this] { list.push_back("state"); });
    }
};

// Pairs a name for failure messages with a factory. Each call makes a new, empty dictionary, so no
// case sees what another left behind.
struct Kind {
    const char* name;
    std::function<std::shared_ptr<Dict>()> make;
};

const std::vector<Kind> kKinds = {
    {"ReactiveDictionary", [] { return std::make_shared<ReactiveDictionary<int, std::string>>(); }},
    {"ReactiveSortedDictionary", [] { return std::make_shared<ReactiveSortedDictionary<int, std::string>>(); }},
    {"ReactiveSortedList", [] { return std::make_shared<ReactiveSortedList<int, std::string>>(); }},
};

// Copies the entries out in enumeration order. For the sorted kinds that is key order; for the
// unordered kind do not rely on any order.
template <class D>
std::vector<std::pair<int, std::string>> Entries(const D& d) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& [k, v] : d) out.emplace_back(k, v);
    return out;
}

} // namespace

namespace DictionaryTest {

class Holder : public virtual Engine::Object {
public:
    ReactiveSortedList<int, std::string> list;
    ReactiveSortedDictionary<int, std::string> sorted;
    ReactiveDictionary<int, std::string> plain;
    // Counts callbacks from the three collections together. A load must leave it at 0.
    int raised = 0;

    Holder() {
        for (Dict* d : std::initializer_list<Dict*>{&list, &sorted, &plain}) {
            // Set before the subscriptions below, so that this entry is not counted. Its key must
            // be gone after a load, which shows that loading replaces the contents and does not
            // merge into them.
            d->Set(9, "dropped by the load");
            d->OnItemChanged.Subscribe([this](int, std::string) { ++raised; });
            d->OnItemAdded.Subscribe([this](int, std::string) { ++raised; });
            // A clear raises this event too when there was something to clear, so a load that
            // emptied the collection through Clear would be noticed here.
            d->OnStateChanged.Subscribe([this] { ++raised; });
        }
    }

    // The field names are the keys looked up in the JSON, so they must match the text used in the
    // load test.
    static void Register(Engine::TypeBuilder<Holder> type) {
        type.Field("list", &Holder::list).Field("sorted", &Holder::sorted).Field("plain", &Holder::plain);
    }
};

// The name must equal the "$type" value in the JSON, since that is how the loader finds this
// class.
const Engine::TypeRegistration<Holder> s_holder{"DictionaryTest::Holder"};

} // namespace DictionaryTest

// Every keyed kind follows one change table; each case starts from {1: a, 2: b}.
TEST(ReactiveDictionary, EventTableOfEveryKeyedKind) {
    // One row of the change table: an operation, the result it should return and the events it
    // should raise, in order.
    struct Case {
        const char* what;
        std::function<bool(Dict&)> change; // the operation's result (true for void operations)
        bool result;
        Seq events;
    };
    // Set raises changed even for a new key or an equal value, while added comes from Add alone.
    // Operations that change nothing raise nothing, so the second of two clears is silent. Removal
    // by pair raises the removed event without the state event, unlike removal by key.
    const std::vector<Case> cases = {
        {"write of a new key", [](Dict& d) { d.Set(3, "c"); return true; }, true, {"changed(3,c)#3", "state"}},
        {"write of the same value", [](Dict& d) { d.Set(1, "a"); return true; }, true, {"changed(1,a)#2", "state"}},
        {"write of another value", [](Dict& d) { d.Set(2, "x"); return true; }, true, {"changed(2,x)#2", "state"}},
        {"add", [](Dict& d) { d.Add(3, "c"); return true; }, true, {"added(3,c)#3", "state"}},
        {"add of a pair", [](Dict& d) { d.Add({4, "d"}); return true; }, true, {"added(4,d)#3", "state"}},
        {"remove of a key", [](Dict& d) { return d.Remove(2); }, true, {"removed(2,b)#1", "state"}},
        {"remove of an absent key", [](Dict& d) { return d.Remove(9); }, false, {}},
        {"remove of a matching pair", [](Dict& d) { return d.Remove(std::pair(1, std::string("a"))); }, true, {"removed(1,a)#1"}},
        {"remove of a pair with another value", [](Dict& d) { return d.Remove(std::pair(1, std::string("z"))); }, false, {}},
        {"clear", [](Dict& d) { d.Clear(); return true; }, true, {"cleared#0", "state"}},
        {"clear of an empty dictionary", [](Dict& d) { d.Clear(); d.Clear(); return true; }, true, {"cleared#0", "state"}},
    };
    for (const Kind& kind : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.what);
            auto d = kind.make();
            d->Add(1, "a");
            d->Add(2, "b");
            // Attached after the two entries are added, so the log holds just the events of the
            // case under test.
            DictEvents events(*d);
            EXPECT_EQ(c.change(*d), c.result);
            EXPECT_EQ(events.list, c.events);
        }
}

TEST(ReactiveDictionary, AddOfAPresentKeyFailsAndChangesNothing) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto d = kind.make();
        d->Add(7, "a");
        DictEvents events(*d);
        // Caught by hand because the message is compared as well, character for character, with
        // the key printed in it. EXPECT_THROW would check just the type.
        try {
            d->Add(7, "b");
            // FAIL returns from the test function, so the remaining kinds are not run once this is
            // reached.
            FAIL() << "no error";
        } catch (const Engine::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Item with key 7 is already exists!");
        }
        EXPECT_THROW(d->Add({7, "c"}), Engine::ArgumentException);
        EXPECT_EQ(d->Count(), 1);
        EXPECT_EQ((*d)[7], "a");
        // The failed adds must not raise events, and key 7 must still hold its first value. The
        // check for the key therefore has to come before any change.
        EXPECT_TRUE(events.list.empty());
    }
}

TEST(ReactiveDictionary, Queries) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto d = kind.make();
        d->Add(1, "a");
        // Reading an absent key throws; it does not insert a default entry as operator[] of
        // std::map does.
        EXPECT_THROW((*d)[2], Engine::KeyNotFoundException);
        std::string v = "old";
        // On failure the output is reset to an empty string, so a caller cannot keep a fallback
        // value in it across the call.
        EXPECT_FALSE(d->TryGetValue(2, v));
        EXPECT_EQ(v, "");
        EXPECT_TRUE(d->TryGetValue(1, v));
        EXPECT_EQ(v, "a");
        EXPECT_TRUE(d->Contains({1, "a"}));
        EXPECT_FALSE(d->Contains({1, "b"}));
        EXPECT_TRUE(d->ContainsKey(1));
        EXPECT_FALSE(d->IsReadOnly());
        std::array<std::pair<int, std::string>, 2> out{};
        // The array has two slots and the dictionary one entry. Starting at 2 leaves no room and
        // throws; starting at 1 fits exactly.
        EXPECT_THROW(d->CopyTo(out, 2), Engine::ArgumentException);
        d->CopyTo(out, 1);
        EXPECT_EQ(out[1], std::pair(1, std::string("a")));
    }
    EXPECT_THROW((ReactiveDictionary<int, int>(-1)), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW((ReactiveSortedList<int, int>(-1)), Engine::ArgumentOutOfRangeException);
}

TEST(ReactiveDictionary, SortedKindsEnumerateInKeyOrder) {
    ReactiveSortedDictionary<int, std::string> sorted;
    ReactiveSortedList<int, std::string> list;
    // The keys come in unsorted, by Add into one collection and by Set into the other, so both
    // ways of inserting must keep the order.
    for (int key : {5, 1, 3}) {
        sorted.Add(key, std::to_string(key * 10));
        list.Set(key, std::to_string(key * 10));
    }
    const std::vector<std::pair<int, std::string>> expected = {{1, "10"}, {3, "30"}, {5, "50"}};
    EXPECT_EQ(Entries(sorted), expected);
    EXPECT_EQ(Entries(list), expected);
    std::vector<int> keys;
    for (int k : list.Keys()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{1, 3, 5}));
    Seq values;
    for (const auto& v : sorted.Values()) values.push_back(v);
    EXPECT_EQ(values, (Seq{"10", "30", "50"}));
    std::array<std::pair<int, std::string>, 3> copied{};
    list.CopyTo(copied, 0);
    EXPECT_EQ(std::vector(copied.begin(), copied.end()), expected);

    EXPECT_EQ(list.IndexOfKey(1), 0);
    EXPECT_EQ(list.IndexOfKey(3), 1);
    EXPECT_EQ(list.IndexOfKey(5), 2);
    EXPECT_EQ(list.IndexOfKey(4), -1);
    // The keys are now 1, 2, 3, 5, which puts 3 at index 2. Removing 1 below leaves 2, 3, 5, so 5
    // is at index 2 and the index of an absent key is -1.
    list.Add(2, "20"); // moves every greater key on by one
    EXPECT_EQ(list.IndexOfKey(3), 2);
    list.Remove(1);
    EXPECT_EQ(list.IndexOfKey(5), 2);
    EXPECT_EQ(list.IndexOfKey(1), -1);
}

TEST(ReactiveDictionary, EnumerationFailsAfterAnyChange) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        auto d = kind.make();
        d->Add(1, "a");
        d->Add(2, "b");
        // Enumerates the concrete type behind the interface and applies the change at each entry.
        // The enumerator notices the change when the loop moves on, so in the throwing cases the
        // change itself has been made once.
        auto walk = [&](std::function<void(Dict&)> change) {
            if (auto* plain = dynamic_cast<ReactiveDictionary<int, std::string>*>(d.get()))
                for (const auto& e : *plain) (void)e, change(*d);
            else if (auto* sorted = dynamic_cast<ReactiveSortedDictionary<int, std::string>*>(d.get()))
                for (const auto& e : *sorted) (void)e, change(*d);
            else
                for (const auto& e : dynamic_cast<ReactiveSortedList<int, std::string>&>(*d)) (void)e, change(*d);
        };
        // Writing the same value still ends the enumeration, just as it still raises an event.
        EXPECT_THROW(walk([](Dict& x) { x.Set(1, "a"); }), Engine::InvalidOperationException);
        // Count plus 10 gives a key that is not present: with two entries it is 12. A fixed key
        // could collide with one already there and fail with another exception.
        EXPECT_THROW(walk([](Dict& x) { x.Add(x.Count() + 10, "n"); }), Engine::InvalidOperationException);
        EXPECT_NO_THROW(walk([](Dict& x) { x.Remove(99); })); // nothing changed
    }
}

// Before a save the entries are written in enumeration order; after a load the container is
// rebuilt by key (the last duplicate wins) without raising anything.
TEST(ReactiveDictionary, SaveAndLoadMirror) {
    ReactiveSortedList<int, std::string> list;
    ReactiveSortedDictionary<int, std::string> sorted;
    for (int key : {5, 1, 3}) {
        list.Add(key, "v" + std::to_string(key));
        sorted.Add(key, "v" + std::to_string(key));
    }
    // The entries were added as 5, 1, 3, but both sorted kinds must write them in key order. An
    // empty dictionary, checked below, writes an empty list of pairs.
    const auto expected = Engine::Json::parse(R"({"pairs": [{"key": 1, "value": "v1"}, {"key": 3, "value": "v3"},
                                                            {"key": 5, "value": "v5"}]})");
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(list), expected);
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(sorted), expected);
    EXPECT_EQ(Engine::JsonSerializer::WriteValue(ReactiveDictionary<int, std::string>()), Engine::Json::parse(R"({"pairs": []})"));

    ReactiveDictionary<int, std::string> plain;
    plain.Add(1, "x");
    plain.Add(2, "y");
    const auto saved = Engine::JsonSerializer::WriteValue(plain);
    // Just the number of pairs is checked, because the unordered kind promises no order. It is an
    // ASSERT since the rest depends on saving having worked.
    ASSERT_EQ(saved["pairs"].size(), 2u);

    // Loading a holder whose collections were filled and watched when it was made.
    auto holder = Engine::JsonSerializer::Read<DictionaryTest::Holder>(Engine::Json::parse(R"({
        "$type": "DictionaryTest::Holder",
        "list": {"pairs": [{"key": 1, "value": "a"}, {"key": 2, "value": "b"}, {"key": 1, "value": "c"}]},
        "sorted": {"pairs": [{"key": 2, "value": "b"}, {"key": 1, "value": "a"}, {"key": 2, "value": "c"}]},
        "plain": {"pairs": [{"key": 1, "value": "a"}, {"key": 1, "value": "c"}, {"key": 2, "value": "b"}]}
    })"),
                                                                        "assets/Test.json");
    // Stops the test here if nothing was loaded, because the checks below use the pointer.
    ASSERT_NE(holder, nullptr);
    // The constructor subscribed before the fields were read, so a load that went through Set or
    // Add would have raised the counter.
    EXPECT_EQ(holder->raised, 0);
    // Key 1 appears twice in the JSON, as a and later as c, and the later one wins. In the sorted
    // dictionary the same holds for key 2, which ends as c.
    EXPECT_EQ(Entries(holder->list), (std::vector<std::pair<int, std::string>>{{1, "c"}, {2, "b"}}));
    EXPECT_EQ(Entries(holder->sorted), (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "c"}}));
    EXPECT_EQ(holder->plain.Count(), 2);
    EXPECT_EQ(holder->plain[1], "c");
    EXPECT_EQ(holder->plain[2], "b");
    EXPECT_FALSE(holder->plain.ContainsKey(9));
    holder->list.Set(3, "z"); // subscriptions made before the load still hear later changes
    // One Set raises the changed event and the state event, and Holder counts both.
    EXPECT_EQ(holder->raised, 2);
}
