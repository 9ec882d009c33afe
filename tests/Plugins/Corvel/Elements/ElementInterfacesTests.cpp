/*
 * Checks that one element object can be used through each of its interfaces with the same result.
 * Objects are held as plain Engine::Object pointers, cast to the interfaces, and then written
 * through one and read or watched through another. A shared list of received values shows how many
 * notifications the mixed calls produced and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ProxyVariable.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

using namespace Corvel::Elements;

// A variable stored as a plain object (as entities store values) is reachable through every
// interface it implements, and every path reads the one value and runs the one write.
TEST(ElementInterfaces, ReactiveVariableIsOneObjectThroughEveryInterface) {
    auto variable = std::make_shared<ReactiveFloat>(1.0f);
    // Drops the static type, so the casts below must find the interfaces from the object itself at
    // run time.
    std::shared_ptr<Engine::Object> stored = variable;

    auto asConst = std::dynamic_pointer_cast<IConst<float>>(stored);
    auto asSetter = std::dynamic_pointer_cast<ISetter<float>>(stored);
    auto asVariable = std::dynamic_pointer_cast<IVariable<float>>(stored);
    auto asReactive = std::dynamic_pointer_cast<IReactive<float>>(stored);
    auto asReactiveConst = std::dynamic_pointer_cast<IReactiveConst<float>>(stored);
    auto asReactiveVariable = std::dynamic_pointer_cast<IReactiveVariable<float>>(stored);
    auto asFunction = std::dynamic_pointer_cast<IFunction<float>>(stored);
    auto asAction = std::dynamic_pointer_cast<IAction<float>>(stored);
    ASSERT_TRUE(asConst && asSetter && asVariable && asReactive && asReactiveConst && asReactiveVariable &&
                asFunction && asAction);
    // Casting back from an interface gives the same Object address, which holds only while the
    // variable has a single Object base; with two of them the cast would be ambiguous and return
    // null.
    EXPECT_EQ(std::dynamic_pointer_cast<Engine::Object>(asAction).get(), stored.get());
    // The casts do not succeed for everything: a variable can be watched and invoked like an event
    // but is not an IEvent.
    EXPECT_EQ(std::dynamic_pointer_cast<IEvent<float>>(stored), nullptr);

    std::vector<float> seen;
    asReactive->Subscribe([&](float v) { seen.push_back(v); });

    asSetter->SetValue(2.0f);
    EXPECT_EQ(asConst->Value(), 2.0f);
    // Invoke with an argument is the write, and Invoke without one, on the next line, is the read.
    asAction->Invoke(3.0f);
    EXPECT_EQ(asFunction->Invoke(), 3.0f);
    asVariable->SetValue(4.0f);
    EXPECT_EQ(asReactiveConst->Value(), 4.0f);
    asReactiveVariable->Invoke(4.0f); // equal: no notification on any path
    asAction->Invoke(4.0f);
    // The starting value 1 is missing because subscribing does not deliver the current value, and
    // the two repeated writes of 4 add nothing.
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 3.0f, 4.0f}));
    EXPECT_EQ(variable->Value(), 4.0f);
}

TEST(ElementInterfaces, EventIsReachableAsActionAndReactive) {
    auto event = std::make_shared<Event<int>>();
    std::shared_ptr<Engine::Object> stored = event;
    auto asAction = std::dynamic_pointer_cast<IAction<int>>(stored);
    auto asReactive = std::dynamic_pointer_cast<IReactive<int>>(stored);
    ASSERT_TRUE(asAction && asReactive && std::dynamic_pointer_cast<IEvent<int>>(stored));
    // An event keeps no value to read, so the interface that joins watching with reading is not
    // available on it.
    EXPECT_EQ(std::dynamic_pointer_cast<IReactiveConst<int>>(stored), nullptr);

    std::vector<int> seen;
    asReactive->Subscribe([&](int v) { seen.push_back(v); });
    asAction->Invoke(7);
    EXPECT_EQ(seen, std::vector<int>{7});
}

// An event of one argument and a reactive variable of that type are watched alike.
TEST(ElementInterfaces, EventsAndVariablesMeetInIReactive) {
    std::vector<int> seen;
    // One listener object is subscribed to both sources, so seen records their values in the order
    // they were raised.
    Engine::Action<int> record([&](int v) { seen.push_back(v); });
    auto event = std::make_shared<Event<int>>();
    auto variable = std::make_shared<ReactiveVariable<int>>();
    std::vector<std::shared_ptr<IReactive<int>>> sources{event, variable};
    for (auto& source : sources) source->Subscribe(record);

    event->Invoke(1);
    variable->SetValue(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ElementInterfaces, ConstReadAndInvokeRunTheProxyGetterEachTime) {
    int calls = 0;
    // The getter counts its own calls and returns the count, so a cached value would show up as a
    // repeated 1. The setter can be null because this test only reads.
    auto proxy = std::make_shared<ProxyVariable<int>>([&] { return ++calls; }, nullptr);
    IConst<int>& asConst = *proxy;
    EXPECT_EQ(asConst.Value(), 1);
    // Gives 2 because Invoke runs the getter again and does not reuse the result of Value.
    EXPECT_EQ(asConst.Invoke(), 2);
    EXPECT_EQ(calls, 2);
}
