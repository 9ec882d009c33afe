/*
 * Exercises the free functions that connect elements, meaning shared variables, functions and
 * commands, to expressions and events. They turn an element into a callback that owns it and takes
 * its identity from it, so a later Remove or Unsubscribe with the same element finds the entry.
 * Calls that take one element throw on null, while the versions that take a collection skip null
 * entries. The wrapper functions build elements from plain values and callables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/Actions/Command.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Expressions/FloatSumExpression.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"

using namespace Corvel::Elements;

TEST(Extensions, ElementMembersMatchByElement) {
    AndExpression<> canMove;
    auto flag = std::make_shared<ReactiveBool>(true);
    Append(canMove, flag);
    // Contains gets the element, not the callback that was stored, so the match has to rest on the
    // element's identity. The member is read on each evaluation, so changing the flag changes the
    // result.
    EXPECT_TRUE(Contains(canMove, flag));
    EXPECT_TRUE(canMove.Value());
    flag->SetValue(false);
    EXPECT_FALSE(canMove.Value());

    // Holds the same value as flag but is another object, so nothing is removed.
    Remove(canMove, std::make_shared<ReactiveBool>(false)); // never appended
    EXPECT_TRUE(Contains(canMove, flag));
    Remove(canMove, flag);
    EXPECT_FALSE(Contains(canMove, flag));
    EXPECT_TRUE(canMove.Value());

    // The throw comes before the list changes: canMove still reads as true, which an empty member
    // would have prevented.
    EXPECT_THROW(Append(canMove, std::shared_ptr<ReactiveBool>()), Engine::NullReferenceException);
    EXPECT_TRUE(canMove.Value());
}

// An element callback keeps its element alive, so a freshly made element can be appended.
TEST(Extensions, AppendedElementsStayAlive) {
    AndExpression<> canShoot;
    auto dead = std::make_shared<ReactiveBool>(false);
    Append(canShoot, AsNot(dead));
    EXPECT_TRUE(canShoot.Value());
    dead->SetValue(true);
    EXPECT_FALSE(canShoot.Value());

    // The owning binding has the identity of a plain binding of the same element.
    std::shared_ptr<IFunction<bool>> element = dead;
    // Equality ignores ownership, so a callback bound to the raw pointer finds an entry that was
    // added through the owning one.
    EXPECT_EQ(ElementCallback(element), Engine::Delegate<bool()>::Bind<&IFunction<bool>::Invoke>(element.get()));
}

TEST(Extensions, AppendAllSkipsAbsentEntries) {
    FloatSumExpression sum;
    // The null entry is left out and the sum is 1 + 2 = 3. Had it become a member, reading the sum
    // would fail.
    AppendAll(sum, std::vector<Engine::Delegate<float()>>{[] { return 1.0f; }, nullptr, [] { return 2.0f; }});
    EXPECT_EQ(sum.Value(), 3.0f);

    AndExpression<> all;
    auto yes = std::make_shared<ReactiveBool>(true);
    // The false value stands after the null entry, so a false result shows that the walk went on
    // past the gap.
    AppendAll(all, std::vector<std::shared_ptr<IFunction<bool>>>{yes, nullptr, AsValue(false)});
    EXPECT_FALSE(all.Value());
    EXPECT_TRUE(Contains(all, yes));

    AndExpression<int> positive;
    AppendAll(positive, std::vector<std::shared_ptr<IFunction<int, bool>>>{
                            nullptr, std::make_shared<Function<int, bool>>([](int x) { return x > 0; })});
    EXPECT_TRUE(positive.Invoke(1));
    EXPECT_FALSE(positive.Invoke(-1));
}

TEST(Extensions, SubscribeActionsOnEvents) {
    Event<int> event;
    std::vector<int> seen;
    auto command = std::make_shared<Command<int>>([&](int v) { seen.push_back(v); });
    Subscribe(event, command);
    Subscribe(event, command);
    // Subscribed twice and unsubscribed once, so one entry is left and the raise adds a single 4.
    Unsubscribe(event, command);
    event.Invoke(4);
    EXPECT_EQ(seen, std::vector<int>{4});

    Event<> plain;
    int calls = 0;
    auto action = std::make_shared<Command<>>([&] { ++calls; });
    Subscribe(plain, action);
    plain.Invoke();
    Unsubscribe(plain, action);
    plain.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(Subscribe(plain, std::shared_ptr<IAction<>>()), Engine::NullReferenceException);

    Event<int> other;
    // The command appears twice and is subscribed twice, so one raise adds two 1s after the
    // earlier 4.
    SubscribeAll(other, std::vector<std::shared_ptr<IAction<int>>>{command, nullptr, command});
    other.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{4, 1, 1}));
}

TEST(Extensions, ObserveCallsAtOnceThenOnChanges) {
    ReactiveInt v(3);
    std::vector<int> seen;
    // Calls back at once with the current value 3, then again for the change to 5. A plain
    // Subscribe would report just the 5.
    Observe<int>(v, [&](int x) { seen.push_back(x); });
    v.SetValue(5);
    EXPECT_EQ(seen, (std::vector<int>{3, 5}));
}

TEST(Extensions, WrappersBuildElements) {
    EXPECT_EQ(AsValue(3.5f)->Value(), 3.5f);
    EXPECT_EQ(AsReactiveVariable(std::string("x"))->Value(), "x");
    int calls = 0;
    // The callable runs on each Invoke, as the rising count shows; no result is kept.
    auto f = AsFunction<int>([&] { return ++calls; });
    EXPECT_EQ(f->Invoke(), 1);
    EXPECT_EQ(f->Invoke(), 2);
    // The argument 21 is stored with the function, so Invoke takes none.
    auto doubled = AsFunction<int, int>(21, [](int x) { return 2 * x; });
    EXPECT_EQ(doubled->Invoke(), 42);

    auto box = std::make_shared<ReactiveInt>(1);
    // The proxy keeps no value of its own: reads multiply the box's value by 10 and writes divide
    // by 10. Integer division drops the remainder, so writing 75 would also store 7 and read back
    // as 70.
    auto proxy = AsProxyVariable<int, std::shared_ptr<ReactiveInt>>(
        box, [](std::shared_ptr<ReactiveInt> b) { return b->Value() * 10; },
        [](std::shared_ptr<ReactiveInt> b, int v) { b->SetValue(v / 10); });
    EXPECT_EQ(proxy->Value(), 10);
    proxy->SetValue(70);
    EXPECT_EQ(box->Value(), 7);
}

TEST(Extensions, InvokeAllRunsPresentActionsInOrderAndStopsAtAFailure) {
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<IAction<>>> actions{
        std::make_shared<Command<>>([&] { calls.push_back("a"); }), nullptr,
        std::make_shared<Command<>>([&] { calls.push_back("b"); })};
    InvokeAll(actions);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    // The list becomes a, the failing command, null, b. InvokeAll runs a, then the exception
    // leaves it and b is not run.
    actions.insert(actions.begin() + 1, std::make_shared<Command<>>([] { throw std::runtime_error("x"); }));
    calls.clear();
    EXPECT_THROW(InvokeAll(actions), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
}
