#pragma once

#include <utility>
#include <vector>

#include "Engine/Math/RandomGenerator.h"

namespace Modules::Extensions {

class EnumerableExtension {
public:
    // Shuffles in place with a new generator, Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Engine::RandomGenerator generator;
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = generator.Next(0, n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};

} // namespace Modules::Extensions
