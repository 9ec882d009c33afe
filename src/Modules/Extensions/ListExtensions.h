#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Collections/List.h"
#include "Engine/Math/RandomGenerator.h"
#include "Modules/Extensions/ArrayExtensions.h"
#include "Modules/Extensions/RandomUseCases.h"

namespace Modules::Extensions {

// Index checks, random picks and trimming on lists.
class ListExtensions {
public:
    template <class T>
    static bool ContainIndex(const std::vector<T>& list, int index) {
        return ArrayExtensions::ContainIndex(list, index);
    }

    // An element at an index drawn by a new generator. An empty list throws
    // ArgumentOutOfRangeException.
    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        Engine::RandomGenerator generator;
        return ArrayExtensions::At(list, generator.Next(0, static_cast<int>(list.size())));
    }

    // A random element other than the first one equal to `excluding`; with fewer than two
    // elements the first, even when it is the excluded one. An empty list throws
    // ArgumentOutOfRangeException.
    template <class T>
    static const T& GetRandomExcludingOne(const std::vector<T>& list, const T& excluding) {
        const auto found = std::find(list.begin(), list.end(), excluding);
        const int excluded = found == list.end() ? -1 : static_cast<int>(found - list.begin());
        return ArrayExtensions::At(
            list, RandomUseCases::GetRandomNumberExcludingOne(0, static_cast<int>(list.size()), excluded));
    }

    // Removes the last `count` elements (the last one first) when the list holds at least that
    // many; otherwise nothing.
    template <class T>
    static void RemoveElementsFromEnd(std::vector<T>& list, int count) {
        if (count <= 0 || list.size() < static_cast<std::size_t>(count)) return;
        for (int i = 0; i < count; ++i) list.pop_back();
    }
    // A missing list: nothing.
    template <class T>
    static void RemoveElementsFromEnd(const std::shared_ptr<Engine::List<T>>& list, int count) {
        if (list) RemoveElementsFromEnd<T>(*list, count);
    }
};

} // namespace Modules::Extensions
