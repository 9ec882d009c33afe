/*
 * Covers expressions, which hold a list of callbacks and combine their results by logic, sum or
 * product. Value and Invoke run the members afresh on each read, so nothing is cached, and a
 * member added during a read takes part from the next one. The logic kinds stop at the first
 * member that settles the result, while the number kinds call them all. Members are matched by
 * callback identity.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Expressions/FloatMulExpression.h"
#include "Plugins/Corvel/Elements/Expressions/FloatSumExpression.h"
#include "Plugins/Corvel/Elements/Expressions/IntMulExpression.h"
#include "Plugins/Corvel/Elements/Expressions/IntSumExpression.h"
#include "Plugins/Corvel/Elements/Expressions/OrExpression.h"

using namespace Corvel::Elements;
using Engine::Delegate;

TEST(Expression, EmptyResults) {
    // With no members the result is the neutral value of the operation: true for and, false for
    // or, 0 for a sum, 1 for a product. The first member added then decides the result alone.
    EXPECT_TRUE(AndExpression<>().Value());
    EXPECT_TRUE(AndExpression<int>().Invoke(1));
    EXPECT_TRUE((AndExpression<int, int>().Invoke(1, 2)));
    EXPECT_FALSE(OrExpression<>().Value());
    EXPECT_FALSE(OrExpression<int>().Invoke(1));
    EXPECT_EQ(FloatSumExpression().Value(), 0.0f);
    EXPECT_EQ(FloatMulExpression<>().Value(), 1.0f);
    EXPECT_EQ(FloatMulExpression<int>().Invoke(3), 1.0f);
    EXPECT_EQ(IntSumExpression().Value(), 0);
    EXPECT_EQ(IntMulExpression().Value(), 1);
}

TEST(Expression, LogicStopsEarlyAndNumbersCallEveryMember) {
    std::vector<std::string> calls;
    auto member = [&](const char* name, bool result) {
        // name and result are captured by value because the delegate outlives this call's
        // parameters; calls lives in the test and is captured by reference.
        return Delegate<bool()>([&calls, name, result] {
            calls.push_back(name);
            return result;
        });
    };
    AndExpression<> all{member("t", true), member("f", false), member("never", true)};
    // The second member is false and settles the result, so the third is not called. The or case
    // below mirrors this with its first true member.
    EXPECT_FALSE(all.Value());
    EXPECT_EQ(calls, (std::vector<std::string>{"t", "f"}));

    calls.clear();
    OrExpression<> any{member("f", false), member("t", true), member("never", false)};
    EXPECT_TRUE(any.Invoke());
    EXPECT_EQ(calls, (std::vector<std::string>{"f", "t"}));

    FloatMulExpression<> product{[] { return 2.0f; }, [] { return 0.5f; }};
    EXPECT_EQ(product.Value(), 1.0f);
    IntSumExpression wraps{[] { return INT_MAX; }, [] { return 1; }};
    // INT_MAX plus 1 must wrap to INT_MIN. Signed overflow is undefined in C++, so a plain int
    // addition would not guarantee this.
    EXPECT_EQ(wraps.Value(), INT_MIN);
    IntMulExpression mul{[] { return 3; }, [] { return -4; }};
    EXPECT_EQ(mul.Value(), -12);
}

TEST(Expression, MembersGetTheArguments) {
    AndExpression<int> positiveAndEven{[](int x) { return x > 0; }, [](int x) { return x % 2 == 0; }};
    EXPECT_TRUE(positiveAndEven.Invoke(4));
    EXPECT_FALSE(positiveAndEven.Invoke(3));
    AndExpression<int, int> ordered{[](int a, int b) { return a < b; }};
    EXPECT_TRUE(ordered.Invoke(1, 2));
    EXPECT_FALSE(ordered.Invoke(2, 1));
    OrExpression<std::string> empty{[](std::string s) { return s.empty(); }};
    EXPECT_TRUE(empty.Invoke(""));
    FloatMulExpression<float> scaled{[](float x) { return x; }, [](float) { return 3.0f; }};
    EXPECT_EQ(scaled.Invoke(2.0f), 6.0f);
}

// Members match by callback identity; a member appended twice stands twice.
TEST(Expression, AppendRemoveContainsByIdentity) {
    int calls = 0;
    Delegate<bool()> a([&] {
        ++calls;
        return true;
    });
    Delegate<bool()> lookalike([&] { return true; });
    AndExpression<> e;
    e.Append(a);
    e.Append(a);
    e.Append(Delegate<bool()>()); // absent: ignored
    EXPECT_TRUE(e.Value());
    EXPECT_EQ(calls, 2);
    // lookalike returns the same value but is another callback, so nothing is removed. Remove(a)
    // then takes one of the two entries, which leaves a single call per read.
    e.Remove(lookalike);
    e.Remove(a);
    EXPECT_TRUE(e.Contains(a));
    calls = 0;
    e.Value();
    EXPECT_EQ(calls, 1);
    e.Remove(a);
    EXPECT_FALSE(e.Contains(a));
}

TEST(Expression, ReadingEvaluatesEveryTimeAndNewMembersWaitForTheNextRead) {
    int calls = 0;
    FloatSumExpression sum;
    Delegate<float()> late([] { return 10.0f; });
    sum.Append([&] {
        ++calls;
        // Appends while the sum is being read. The first read still gives 1, the second gives 1 +
        // 10 = 11, and the check on calls keeps late from being added twice.
        if (calls == 1) sum.Append(late);
        return 1.0f;
    });
    EXPECT_EQ(sum.Value(), 1.0f);
    EXPECT_EQ(sum.Invoke(), 11.0f);
    EXPECT_EQ(calls, 2);
}

TEST(Expression, FailuresReachTheReader) {
    bool after = false;
    // The second lambda assigns true and returns it, so after stays false only if the exception
    // stopped the read before that member.
    AndExpression<> failing{[]() -> bool { throw std::runtime_error("x"); }, [&] { return after = true; }};
    EXPECT_THROW(failing.Value(), std::runtime_error);
    EXPECT_FALSE(after);

    // An absent member can only come in through a constructor or an argument-taking Append.
    AndExpression<> withNull{Delegate<bool()>()};
    EXPECT_THROW(withNull.Value(), Engine::NullReferenceException);
    AndExpression<int> argNull;
    // The argument-taking kind accepts an empty delegate without complaint, and the error comes
    // when Invoke reaches it. The kind without arguments drops such a member on Append.
    argNull.Append(Delegate<bool(int)>());
    EXPECT_THROW(argNull.Invoke(1), Engine::NullReferenceException);
}
