#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Exceptions.h"

namespace ZARN::StaticMethods {

// Array copies with one element added or removed; the given array is never changed.
class Array_SM {
public:
    // The elements in order, then the value.
    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, T value) {
        std::vector<T> result;
        result.reserve(array.size() + 1);
        result.insert(result.end(), array.begin(), array.end());
        result.push_back(std::move(value));
        return result;
    }
    // A missing array counts as empty.
    template <class T>
    static std::vector<T> Add(const std::optional<std::vector<T>>& array, T value) {
        return array ? Add(*array, std::move(value)) : std::vector<T>{std::move(value)};
    }

    // Without the element at `index`; an index outside the array throws ArgumentOutOfRangeException.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size())
            throw Engine::ArgumentOutOfRangeException("Index " + std::to_string(index) +
                                                      " is out of range of an array of " +
                                                      std::to_string(array.size()));
        std::vector<T> result;
        result.reserve(array.size() - 1);
        result.insert(result.end(), array.begin(), array.begin() + index);
        result.insert(result.end(), array.begin() + index + 1, array.end());
        return result;
    }
};

} // namespace ZARN::StaticMethods
