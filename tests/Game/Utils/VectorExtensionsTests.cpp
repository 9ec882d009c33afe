/*
 * Checks that ToXZVector sets y to 0 and keeps x and z.
 */
#include <gtest/gtest.h>

#include "Game/Utils/VectorExtensions.h"

namespace {

TEST(VectorExtensions, ToXZVectorFlattensOntoTheGround) {
    EXPECT_TRUE(Game::Utils::VectorExtensions::ToXZVector({1.5f, -2.0f, 3.0f}).Equals({1.5f, 0.0f, 3.0f}));
}

} // namespace
