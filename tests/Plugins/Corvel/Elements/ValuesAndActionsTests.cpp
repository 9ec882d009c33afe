/*
 * Exercises the small callback wrappers that turn lambdas and constants into functions, actions,
 * setters and event subscribers. Most tests build a wrapper around a lambda that changes a local,
 * call it through its own type or its interface, and check the local afterwards. Default-built
 * wrappers must stay usable: they yield a zero or false value, or do nothing, instead of throwing.
 * The locals are captured by reference, so they have to outlive the wrapper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Plugins/Corvel/Elements/Actions/ActionGroup.h"
#include "Plugins/Corvel/Elements/Actions/Command.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Functions/Function.h"
#include "Plugins/Corvel/Elements/Reactive/Reactive.h"
#include "Plugins/Corvel/Elements/Reference/Reference.h"
#include "Plugins/Corvel/Elements/Setters/Setter.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Elements/Values/Const.h"

using namespace Corvel::Elements;

TEST(Const, ValueAndInvokeAgree) {
    auto c = std::make_shared<Const<float>>(3.5f);
    std::shared_ptr<IFunction<float>> f = c;
    EXPECT_EQ(c->Value(), 3.5f);
    EXPECT_EQ(c->Invoke(), 3.5f);
    EXPECT_EQ(f->Invoke(), 3.5f);
    EXPECT_EQ(Const<int>().Value(), 0);
}

TEST(Function, DefaultWithoutCallbackAndNoCaching) {
    EXPECT_FALSE(Function<bool>().Invoke());
    EXPECT_EQ(Function<int>().Value(), 0);
    int calls = 0;
    Function<int> f([&] { return ++calls; });
    f.Invoke();
    f.Value();
    // One call through Invoke and one through Value give 2, so both names reach the callback and
    // neither reuses an earlier result.
    EXPECT_EQ(calls, 2);
    f.Compose([] { return 7; });
    EXPECT_EQ(f.Invoke(), 7);

    Function<int, int> square([](int x) { return x * x; });
    EXPECT_EQ(square.Invoke(3), 9);
    Function<int, int, int> sub([](int a, int b) { return a - b; });
    EXPECT_EQ(sub.Invoke(5, 2), 3);
}

TEST(Command, CallsItsCallbackOrNothing) {
    EXPECT_NO_THROW(Command<>().Invoke());
    EXPECT_NO_THROW((Command<int, int, int>().Invoke(1, 2, 3)));
    int sum = 0;
    Command<int, int> add([&](int a, int b) { sum += a + b; });
    add.Invoke(1, 2);
    EXPECT_EQ(sum, 3);

    // As the subscriber of an event, a command receives the event's argument.
    Event<int> event;
    // This callback assigns instead of adding, so the 3 left by the first half becomes 42, not 45.
    auto record = std::make_shared<Command<int>>([&](int v) { sum = v; });
    Subscribe(event, record);
    event.Invoke(42);
    EXPECT_EQ(sum, 42);
}

TEST(Setter, WritesThroughItsCallbackOrIgnores) {
    EXPECT_NO_THROW(Setter<int>().SetValue(1));
    int stored = 0;
    auto setter = std::make_shared<Setter<int>>([&](int v) { stored = v; });
    setter->SetValue(3);
    EXPECT_EQ(stored, 3);
    std::shared_ptr<IAction<int>> asAction = setter;
    asAction->Invoke(4);
    EXPECT_EQ(stored, 4);
}

TEST(Reference, GivesInPlaceAccess) {
    Reference<std::vector<int>> r;
    r.Value().push_back(1);
    EXPECT_EQ(r.Value(), std::vector<int>{1});
}

TEST(Reactive, ForwardsSubscriptions) {
    Reactive<> empty;
    EXPECT_NO_THROW(empty.Subscribe([] {}));
    EXPECT_NO_THROW(empty.Unsubscribe([] {}));

    Event<int> backing;
    Reactive<int> adapter([&](Engine::Action<int> a) { backing.Subscribe(a); },
                          [&](Engine::Action<int> a) { backing.Unsubscribe(a); });
    int seen = 0;
    // Kept in a variable because the same action is handed to both Subscribe and Unsubscribe. The
    // 2 arrives while subscribed; the 5 comes after, so seen stays 2 and not 7.
    Engine::Action<int> cb([&](int v) { seen += v; });
    adapter.Subscribe(cb);
    backing.Invoke(2);
    adapter.Unsubscribe(cb);
    backing.Invoke(5);
    EXPECT_EQ(seen, 2);
}

TEST(ActionGroup, RunsPresentActionsInOrder) {
    std::vector<std::string> calls;
    auto a = std::make_shared<Command<>>([&] { calls.push_back("A"); });
    auto b = std::make_shared<Command<>>([&] { calls.push_back("B"); });
    auto inner = std::make_shared<ActionGroup>(ActionGroup::Actions{b, a});
    // The null entry is skipped and the nested group runs in its own place: a gives A, inner gives
    // B then A, and b gives B.
    ActionGroup group({a, nullptr, inner, b});
    group.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A", "B"}));
    EXPECT_NO_THROW(ActionGroup().Invoke());

    calls.clear();
    ActionGroup failing({a, std::make_shared<Command<>>([] { throw std::runtime_error("x"); }), b});
    // The exception leaves the group at once, so b, which follows the throwing action, never runs.
    EXPECT_THROW(failing.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"A"});
}
