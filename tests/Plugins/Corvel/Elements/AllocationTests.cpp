/*
 * Counts allocations around a loop of 100 simulated frames and expects none. Each test first
 * builds its elements and listeners, then reads AllocationCounter::Total, runs the loop and
 * compares the total again. Setup may allocate freely, so anything that grows a list or creates an
 * object has to stay before the baseline. The listeners add into a local sum, which also shows
 * that the measured calls really reached them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveBool.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"
#include "Support/AllocationCounter.h"

using namespace Corvel::Elements;

// The per-frame operations (raising, writing, recomputing, ticking, evaluating) allocate nothing.
TEST(ElementAllocations, PerFrameOperationsAllocateNothing) {
    float sink = 0.0f;
    Event<float> event;
    ReactiveFloat hitPoints(100.0f);
    ReactiveVariable<float> generic;
    // Several listeners on each source make every raise walk a list and not a single callback.
    for (int i = 0; i < 4; ++i) {
        event.Subscribe([&sink](float v) { sink += v; });
        hitPoints.Subscribe([&sink](float v) { sink += v; });
        generic.Subscribe([&sink](float v) { sink += v; });
    }
    ReactiveFloatStat damage;
    auto bonus = std::make_shared<ReactiveFloat>(1.0f);
    damage.Append(AsValue(10.0f), ReactiveStatActionType::Sum);
    damage.Append(bonus, ReactiveStatActionType::Sum);
    damage.Append(AsValue(1.5f), ReactiveStatActionType::Multiply);
    AndExpression<> canShoot;
    auto alive = std::make_shared<ReactiveBool>(true);
    Append(canShoot, alive);
    // True and not false gives true, so the branch on canShoot inside the loop is taken.
    Append(canShoot, AsNot(std::make_shared<ReactiveBool>(false)));
    // Started with a length of 1000, while 100 ticks of 0.016 add up to only 1.6, so the timer
    // never completes within the measured loop.
    Timer timer(1000.0f, true);
    timer.OnTimeChanged.Subscribe([&sink](float v) { sink += v; });

    const long before = TestSupport::AllocationCounter::Total();
    for (int frame = 1; frame <= 100; ++frame) {
        event.Invoke(1.0f);
        // Starts at 100 and then gets 1, 2 and so on up to 100, so each write is a real change and
        // notifies; writing an equal value would skip the listeners.
        hitPoints.SetValue(static_cast<float>(frame));
        generic.SetValue(static_cast<float>(frame));
        // Changes an input of damage before each read, so the stat is read with a new bonus every
        // frame.
        bonus->SetValue(static_cast<float>(frame));
        sink += damage.Value();
        if (canShoot.Value()) sink += 1.0f;
        timer.Tick(0.016f);
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    EXPECT_GT(sink, 0.0f);
}

// Subscribing and unsubscribing the same listener, on an event and on a reactive variable, allocate
// nothing once their lists have grown to it.
TEST(ElementAllocations, SubscribeThenUnsubscribeAllocatesNothing) {
    float sink = 0.0f;
    Event<float> event;
    ReactiveFloat hitPoints(100.0f);
    // Kept as one named object because Unsubscribe has to find the same listener that was
    // subscribed; a second lambda with the same text would be a different one.
    const Engine::Action<float> listener = [&sink](float v) { sink += v; };
    // Stays subscribed throughout, so the event's list is never empty and the other listener is
    // added and removed beside it.
    event.Subscribe([&sink](float v) { sink -= v; });
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        event.Subscribe(listener);
        event.Unsubscribe(listener);
        hitPoints.Subscribe(listener);
        hitPoints.Unsubscribe(listener);
    }

    const long before = TestSupport::AllocationCounter::Total();
    for (int frame = 1; frame <= 100; ++frame) {
        event.Subscribe(listener);
        hitPoints.Subscribe(listener);
        event.Invoke(2.0f);
        hitPoints.SetValue(static_cast<float>(frame));
        event.Unsubscribe(listener);
        hitPoints.Unsubscribe(listener);
        // The listener is gone by now, so this change to 0 must add nothing to the sum. The 100
        // writes above give 1 + 2 + ... + 100 = 5050, which a float holds exactly.
        hitPoints.SetValue(0.0f);
    }
    EXPECT_EQ(TestSupport::AllocationCounter::Total() - before, 0);
    // Each frame the event adds 2 and takes 2 away, and the variable gives the frame's number.
    EXPECT_EQ(sink, 5050.0f);
}
