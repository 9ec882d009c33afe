/*
 * Checks stats whose value is the sum of one group of members times the product of another.
 * Members made with AsValue stay fixed, while ReactiveFloat and ReactiveInt members are watched,
 * so writing one recomputes the stat and raises the new total. The tests append members, subscribe
 * a recorder and then write to a member, comparing totals worked out by hand. The later ones cover
 * repeated membership, bad arguments and how watching ends on Remove, Dispose and destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveFloatStat.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveIntStat.h"
#include "Plugins/Corvel/Elements/Utils/Extensions.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveFloat.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveInt.h"

using namespace Corvel::Elements;

namespace {

// Records only what is raised after it is built, because subscribing does not report the current
// value. Its handler captures this and is not unsubscribed here, so the stat must raise nothing
// once the recorder is gone.
struct Watched {
    std::vector<float> raised;
    explicit Watched(IReactive<float>& stat) {
        stat.Subscribe([this](float v) { raised.push_back(v); });
    }
};

} // namespace

TEST(ReactiveStat, ValueIsSumTimesProductAndChangesAreRaised) {
    ReactiveFloatStat stat;
    Watched w(stat);
    EXPECT_EQ(stat.Value(), 0.0f);
    stat.Append(AsValue(3.0f), ReactiveStatActionType::Multiply); // 0 x 3: no change
    EXPECT_TRUE(w.raised.empty());
    // The earlier factor now counts: 5 x 3 = 15, then 5 x 3 x 2 = 30. Both totals are raised.
    stat.Append(AsValue(5.0f), ReactiveStatActionType::Sum);
    stat.Append(AsValue(2.0f), ReactiveStatActionType::Multiply);
    EXPECT_EQ(stat.Value(), 30.0f);
    EXPECT_EQ(w.raised, (std::vector<float>{15.0f, 30.0f}));
    // An unknown type joins the Sum group.
    stat.Append(AsValue(1.0f), static_cast<ReactiveStatActionType>(7));
    // (5 + 1) x 3 x 2 = 36; as a factor, the 1 would have left the value at 30.
    EXPECT_EQ(stat.Value(), 36.0f);

    ReactiveIntStat ints;
    ints.Append(AsValue(3), ReactiveStatActionType::Sum);
    ints.Append(AsValue(4), ReactiveStatActionType::Sum);
    ints.Append(AsValue(2), ReactiveStatActionType::Multiply);
    // (3 + 4) x 2 = 14.
    EXPECT_EQ(ints.Value(), 14);
}

TEST(ReactiveStat, ReactiveMembersTriggerRecomputation) {
    ReactiveFloatStat stat;
    auto bonus = std::make_shared<ReactiveFloat>(4.0f);
    stat.Append(bonus, ReactiveStatActionType::Sum);
    stat.Append(AsValue(2.0f), ReactiveStatActionType::Multiply);
    Watched w(stat);
    // 6 x 2 = 12 is raised once; the second write does not change the member, so nothing reaches
    // the stat.
    bonus->SetValue(6.0f);
    bonus->SetValue(6.0f);
    EXPECT_EQ(w.raised, std::vector<float>{12.0f});

    // A member that is not a reactive variable is read at every Value but raises nothing.
    float live = 1.0f;
    stat.Append(std::make_shared<ProxyVariable<float>>([&] { return live; }, nullptr), ReactiveStatActionType::Sum);
    // Drops anything raised by the Append, so that the next checks see only what follows the write
    // to live.
    w.raised.clear();
    live = 2.0f;
    // (6 + 2) x 2 = 16: the total is computed on reading, so it is right although no event
    // announced it.
    EXPECT_EQ(stat.Value(), 16.0f);
    EXPECT_TRUE(w.raised.empty());
    bonus->SetValue(7.0f);
    // (7 + 2) x 2 = 18: the recomputation also picks up the silent change of live.
    EXPECT_EQ(w.raised, std::vector<float>{18.0f});
}

TEST(ReactiveStat, RemoveTakesOneMembershipAndItsSubscription) {
    ReactiveIntStat stat;
    auto level = std::make_shared<ReactiveInt>(2);
    stat.Append(level, ReactiveStatActionType::Sum);
    // The same member may join a group twice and then counts twice, 2 + 2 = 4. Each Remove takes
    // away one membership.
    stat.Append(level, ReactiveStatActionType::Sum);
    EXPECT_EQ(stat.Value(), 4);
    stat.Remove(level, ReactiveStatActionType::Sum);
    EXPECT_TRUE(stat.Contains(level, ReactiveStatActionType::Sum));
    std::vector<int> raised;
    stat.Subscribe([&](int v) { raised.push_back(v); });
    level->SetValue(5);
    EXPECT_EQ(raised, std::vector<int>{5});
    stat.Remove(level, ReactiveStatActionType::Sum);
    EXPECT_FALSE(stat.Contains(level, ReactiveStatActionType::Sum));
    level->SetValue(6);
    // The last Remove raised the empty sum, 0. The write of 6 then adds nothing, because the stat
    // no longer watches level.
    EXPECT_EQ(raised, (std::vector<int>{5, 0}));
}

// A Remove that finds nothing in the named group keeps the member's subscription, so the
// stat still follows the member's membership in the other group.
TEST(ReactiveStat, RemoveFromTheWrongGroupKeepsWatchingTheMember) {
    ReactiveFloatStat stat;
    auto scale = std::make_shared<ReactiveFloat>(2.0f);
    stat.Append(AsValue(10.0f), ReactiveStatActionType::Sum);
    stat.Append(scale, ReactiveStatActionType::Multiply);
    stat.Remove(scale, ReactiveStatActionType::Sum);
    EXPECT_TRUE(stat.Contains(scale, ReactiveStatActionType::Multiply));
    Watched w(stat);
    scale->SetValue(3.0f);
    // 10 x 3 = 30.
    EXPECT_EQ(w.raised, std::vector<float>{30.0f});
}

TEST(ReactiveStat, ErrorsAndDispose) {
    ReactiveFloatStat stat;
    EXPECT_THROW(stat.Append(nullptr, ReactiveStatActionType::Sum), Engine::NullReferenceException);
    EXPECT_THROW(stat.Remove(nullptr, ReactiveStatActionType::Sum), Engine::NullReferenceException);
    auto member = AsValue(1.0f);
    // Append accepts the unknown type and files the member under Sum, but Contains refuses the
    // same type with an exception that names the argument and its value.
    stat.Append(member, static_cast<ReactiveStatActionType>(7));
    try {
        stat.Contains(member, static_cast<ReactiveStatActionType>(7));
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::string(e.what()).find("actionType"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find('7'), std::string::npos);
    }
    EXPECT_TRUE(stat.Contains(member, ReactiveStatActionType::Sum));

    auto bonus = std::make_shared<ReactiveFloat>(1.0f);
    stat.Append(bonus, ReactiveStatActionType::Sum);
    Watched w(stat);
    // Dispose drops the subscribers but keeps the members: w hears nothing, while Value still
    // gives 1 + 5 = 6.
    stat.Dispose();
    bonus->SetValue(5.0f);
    EXPECT_TRUE(w.raised.empty());
    EXPECT_EQ(stat.Value(), 6.0f);
    // A new subscription after Dispose works again, and the write to bonus raises 1 + 2 = 3.
    Watched again(stat);
    bonus->SetValue(2.0f);
    EXPECT_EQ(again.raised, std::vector<float>{3.0f});
}

// A stat that goes away stops watching its members, so their later writes are safe.
TEST(ReactiveStat, DestroyedStatLeavesItsMembers) {
    auto bonus = std::make_shared<ReactiveFloat>(1.0f);
    {
        ReactiveFloatStat stat;
        stat.Append(bonus, ReactiveStatActionType::Sum);
        // The member sits in both groups, so the destructor has to undo its watching for each
        // membership.
        stat.Append(bonus, ReactiveStatActionType::Multiply);
    }
    EXPECT_NO_THROW(bonus->SetValue(2.0f));
}
