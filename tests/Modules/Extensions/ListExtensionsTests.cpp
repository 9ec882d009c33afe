/*
 * Checks the list, array and enumerable helpers, in particular which random source each one draws
 * from. The seeded tests work out the expected result by hand, seed the source again and then call
 * the helper, so both runs see the same numbers. The sampling tests instead draw often enough that
 * every possible result should turn up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Collections/List.h"
#include "Engine/Core/Exceptions.h"
#include "Engine/Math/Random.h"
#include "Engine/Math/RandomGenerator.h"
#include "Modules/Extensions/ArrayExtensions.h"
#include "Modules/Extensions/EnumerableExtension.h"
#include "Modules/Extensions/ListExtensions.h"

namespace {

using Modules::Extensions::ArrayExtensions;
using Modules::Extensions::EnumerableExtension;
using Modules::Extensions::ListExtensions;

TEST(ListExtensions, ContainIndex) {
    const std::vector<int> three{1, 2, 3};
    for (auto [index, inside] : std::vector<std::pair<int, bool>>{{-1, false}, {0, true}, {2, true}, {3, false}}) {
        EXPECT_EQ(ArrayExtensions::ContainIndex(three, index), inside) << index;
        EXPECT_EQ(ListExtensions::ContainIndex(three, index), inside) << index;
    }
    EXPECT_FALSE(ListExtensions::ContainIndex(std::vector<int>{}, 0));
}

TEST(ListExtensions, RandomPicksUseTheirSources) {
    const std::vector<std::string> tips{"a", "b", "c", "d", "e"};
    // The array pick draws from the global generator, the list pick from a new one.
    Engine::Random::InitState(3);
    // The upper bound 5 is excluded, giving one index per tip; the second InitState rewinds the
    // generator so GetRandom draws this same index.
    const int globalIndex = Engine::Random::Range(0, 5);
    Engine::Random::InitState(3);
    EXPECT_EQ(ArrayExtensions::GetRandom(tips), tips[globalIndex]);

    Engine::RandomGenerator::ResetSeedSequence(11);
    const int ownIndex = Engine::RandomGenerator().Next(0, 5);
    Engine::RandomGenerator::ResetSeedSequence(11);
    EXPECT_EQ(ListExtensions::GetRandom(tips), tips[ownIndex]);

    EXPECT_THROW(ArrayExtensions::GetRandom(std::vector<int>{}), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::GetRandom(std::vector<int>{}), Engine::ArgumentOutOfRangeException);
}

TEST(ListExtensions, RandomExcludingOne) {
    const std::vector<int> sounds{7, 8, 9};
    std::set<int> seen;
    // With two candidates, the chance that 300 draws miss one of them is negligible.
    for (int i = 0; i < 300; ++i) seen.insert(ListExtensions::GetRandomExcludingOne(sounds, 8));
    EXPECT_EQ(seen, (std::set<int>{7, 9}));
    // With a single element there is nothing else to choose, so it is returned although it is the
    // excluded one.
    EXPECT_EQ(ListExtensions::GetRandomExcludingOne(std::vector<int>{7}, 7), 7);
    // Only the first equal element is excluded.
    std::set<int> fromTwins;
    const std::vector<int> twins{5, 5};
    // The result is a reference into the list, so subtracting data() gives its index; the equal
    // values alone could not show which one was chosen.
    for (int i = 0; i < 100; ++i) fromTwins.insert(&ListExtensions::GetRandomExcludingOne(twins, 5) - twins.data());
    EXPECT_EQ(fromTwins, std::set<int>{1});
    EXPECT_THROW(ListExtensions::GetRandomExcludingOne(std::vector<int>{}, 1), Engine::ArgumentOutOfRangeException);
}

TEST(ListExtensions, RemoveElementsFromEnd) {
    std::vector<int> list{1, 2, 3, 4};
    // Asking for more elements than the list has changes nothing; it does not clear the list.
    ListExtensions::RemoveElementsFromEnd(list, 5);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    ListExtensions::RemoveElementsFromEnd(list, 0);
    ListExtensions::RemoveElementsFromEnd(list, -1);
    EXPECT_EQ(list.size(), 4u);
    ListExtensions::RemoveElementsFromEnd(list, 3);
    EXPECT_EQ(list, std::vector<int>{1});

    auto shared = std::make_shared<Engine::List<int>>(std::initializer_list<int>{1, 2});
    ListExtensions::RemoveElementsFromEnd(shared, 2);
    EXPECT_TRUE(shared->empty());
    // A null list is accepted and ignored.
    ListExtensions::RemoveElementsFromEnd(std::shared_ptr<Engine::List<int>>(), 1);
}

TEST(EnumerableExtension, ShuffleIsFisherYatesFromTheEndWithANewGenerator) {
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    Engine::RandomGenerator::ResetSeedSequence(5);
    {
        Engine::RandomGenerator replay;
        for (int n = 8; n > 1;) {
            // k can equal n - 1, which leaves that element in place. For 8 elements n runs from 8
            // down to 2, so there are seven draws.
            const int k = replay.Next(0, n);
            --n;
            std::swap(expected[k], expected[n]);
        }
    }
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    Engine::RandomGenerator::ResetSeedSequence(5);
    EnumerableExtension::Shuffle(list);
    EXPECT_EQ(list, expected);

    std::vector<int> one{4};
    EnumerableExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
}

} // namespace
