#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Engine/Math/Random.h"

namespace Modules::Extensions {

// Index checks and random picks on arrays.
class ArrayExtensions {
public:
    template <class T>
    static bool ContainIndex(const std::vector<T>& array, int index) {
        return index >= 0 && static_cast<std::size_t>(index) < array.size();
    }

    // An element at an index drawn from the engine's global generator. An empty array throws
    // ArgumentOutOfRangeException.
    template <class T>
    static const T& GetRandom(const std::vector<T>& array) {
        return At(array, Engine::Random::Range(0, static_cast<int>(array.size())));
    }

    // Checked access: an index outside the array throws ArgumentOutOfRangeException.
    template <class T>
    static const T& At(const std::vector<T>& array, int index) {
        if (!ContainIndex(array, index))
            throw Engine::ArgumentOutOfRangeException("Index " + std::to_string(index) +
                                                      " is out of range of a collection of " +
                                                      std::to_string(array.size()));
        return array[static_cast<std::size_t>(index)];
    }
};

} // namespace Modules::Extensions
