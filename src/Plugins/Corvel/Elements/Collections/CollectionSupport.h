#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/Utils/EqualityComparer.h"

namespace Corvel::Elements::CollectionSupport {

// What every reactive collection reports when an enumeration steps on after a change.
[[noreturn]] inline void ThrowModified() {
    throw Engine::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
}

// The argument checks of CopyTo, made before anything is copied.
inline void CheckCopyTo(std::size_t arraySize, int arrayIndex, std::size_t count) {
    if (arrayIndex < 0) throw Engine::ArgumentOutOfRangeException("arrayIndex");
    if (arraySize < static_cast<std::size_t>(arrayIndex) + count)
        throw Engine::ArgumentException(
            "Destination array was not long enough. Check the destination index, length, and the array's lower bounds.");
}

template <class Range, class T>
void CopyTo(const Range& range, std::size_t count, std::span<T> array, int arrayIndex) {
    CheckCopyTo(array.size(), arrayIndex, count);
    std::size_t i = static_cast<std::size_t>(arrayIndex);
    for (const auto& item : range) array[i++] = item;
}

// Wraps a container iterator so that the step after a change of the owner throws.
template <class Inner>
class CheckedIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = typename std::iterator_traits<Inner>::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = typename std::iterator_traits<Inner>::reference;
    using pointer = typename std::iterator_traits<Inner>::pointer;

    CheckedIterator() = default;
    CheckedIterator(Inner at, const std::uint64_t* version) : _at(at), _version(version), _seen(*version) {}

    reference operator*() const { return *_at; }
    pointer operator->() const { return &*_at; }
    CheckedIterator& operator++() {
        if (*_version != _seen) ThrowModified();
        ++_at;
        return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const CheckedIterator& a, const CheckedIterator& b) { return a._at == b._at; }

private:
    Inner _at{};
    const std::uint64_t* _version = nullptr;
    std::uint64_t _seen = 0;
};

// A live read-only view that walks a collection and yields one part of each entry (keys, values).
template <class Owner, class Project>
class ProjectedView {
public:
    using OwnerIterator = decltype(std::declval<const Owner&>().begin());

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::remove_cvref_t<decltype(Project{}(*std::declval<OwnerIterator>()))>;
        using difference_type = std::ptrdiff_t;
        using reference = const value_type&;
        using pointer = const value_type*;

        iterator() = default;
        explicit iterator(OwnerIterator at) : _at(at) {}
        reference operator*() const { return Project{}(*_at); }
        iterator& operator++() {
            ++_at;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& a, const iterator& b) { return a._at == b._at; }

    private:
        OwnerIterator _at{};
    };

    explicit ProjectedView(const Owner& owner) : _owner(&owner) {}
    iterator begin() const { return iterator(_owner->begin()); }
    iterator end() const { return iterator(_owner->end()); }
    int Count() const { return _owner->Count(); }

private:
    const Owner* _owner;
};

struct KeyOf {
    template <class P>
    const auto& operator()(const P& pair) const {
        return pair.first;
    }
};
struct ValueOf {
    template <class P>
    const auto& operator()(const P& pair) const {
        return pair.second;
    }
};

// Hashing and equality of the unordered kinds: the element type's default equality.
template <class T>
struct DefaultHash {
    std::size_t operator()(const T& value) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(DefaultEqualityComparer<T>{}.GetHashCode(value)));
    }
};
template <class T>
struct DefaultEqual {
    bool operator()(const T& a, const T& b) const { return DefaultEqualityComparer<T>{}.Equals(a, b); }
};

// The default ordering of the sorted kinds (shared and plain pointers by address, null first).
template <class T>
struct DefaultLess {
    bool operator()(const T& a, const T& b) const { return std::less<T>{}(a, b); }
};

// Whether a value is an empty reference.
template <class T>
bool IsNull(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return value == nullptr;
    else if constexpr (requires { value == nullptr; })
        return value == nullptr;
    else
        return false;
}

} // namespace Corvel::Elements::CollectionSupport
