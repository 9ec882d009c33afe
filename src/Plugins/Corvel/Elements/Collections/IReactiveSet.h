#pragma once

#include <span>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Collections/CollectionHandlers.h"

namespace Corvel::Elements {

// A set that reports Add, Remove and Clear through their item events and the four bulk
// operations through OnStateChanged alone.
template <class T>
class IReactiveSet : public virtual Engine::Object {
public:
    Engine::Signal<> OnStateChanged;
    Engine::Signal<T> OnItemAdded;
    Engine::Signal<T> OnItemRemoved;
    Engine::Signal<> OnCleared;

    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual bool Contains(const T& item) const = 0;
    // False, raising nothing, when the element is already there.
    virtual bool Add(const T& item) = 0;
    virtual bool Remove(const T& item) = 0;
    virtual void Clear() = 0;
    virtual void CopyTo(std::span<T> array, int arrayIndex) const = 0;

    virtual void UnionWith(std::span<const T> other) = 0;
    virtual void IntersectWith(std::span<const T> other) = 0;
    virtual void ExceptWith(std::span<const T> other) = 0;
    virtual void SymmetricExceptWith(std::span<const T> other) = 0;

    virtual bool IsSubsetOf(std::span<const T> other) const = 0;
    virtual bool IsSupersetOf(std::span<const T> other) const = 0;
    virtual bool IsProperSubsetOf(std::span<const T> other) const = 0;
    virtual bool IsProperSupersetOf(std::span<const T> other) const = 0;
    virtual bool Overlaps(std::span<const T> other) const = 0;
    virtual bool SetEquals(std::span<const T> other) const = 0;
};

} // namespace Corvel::Elements
