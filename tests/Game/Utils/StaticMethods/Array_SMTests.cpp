/*
 * Checks that Array_SM::Add and RemoveAt return a changed copy and leave the source as it was.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Game/Utils/StaticMethods/Array_SM.h"

namespace {

using ZARN::StaticMethods::Array_SM;

TEST(Array_SM, AddReturnsALongerCopy) {
    const std::vector<std::string> two{"a", "b"};
    EXPECT_EQ(Array_SM::Add(two, std::string("c")), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(two.size(), 2u);
    // An optional without a value counts as an empty array, so the result holds the new element
    // alone.
    EXPECT_EQ(Array_SM::Add(std::optional<std::vector<int>>(), 7), std::vector<int>{7});
    EXPECT_EQ(Array_SM::Add(std::optional<std::vector<int>>(std::vector<int>{1}), 7), (std::vector<int>{1, 7}));
}

TEST(Array_SM, RemoveAtReturnsAShorterCopy) {
    const std::vector<int> three{1, 2, 3};
    EXPECT_EQ(Array_SM::RemoveAt(three, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(Array_SM::RemoveAt(three, 0), (std::vector<int>{2, 3}));
    EXPECT_EQ(Array_SM::RemoveAt(three, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(three.size(), 3u);
    // Valid indices run from 0 to size - 1; here 3 equals the size and is already out of range, as
    // is -1.
    EXPECT_THROW(Array_SM::RemoveAt(three, 3), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Array_SM::RemoveAt(three, -1), Engine::ArgumentOutOfRangeException);
}

} // namespace
