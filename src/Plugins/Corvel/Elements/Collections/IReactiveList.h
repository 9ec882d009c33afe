#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/Collections/CollectionHandlers.h"
#include "Plugins/Corvel/Elements/Collections/CollectionSupport.h"

namespace Corvel::Elements {

// An ordered, index-addressed list that reports every change: the change's own event
// first, then OnStateChanged, each raised after the change is complete.
template <class T>
class IReactiveList : public virtual Engine::Object {
public:
    Engine::Signal<> OnStateChanged;
    Engine::Signal<int, T> OnItemChanged;
    Engine::Signal<int, T> OnItemInserted;
    Engine::Signal<int, T> OnItemDeleted;
    Engine::Signal<> OnCleared;

    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;

    // Checked: an index outside 0..Count-1 throws ArgumentOutOfRangeException.
    virtual const T& operator[](int index) const = 0;
    virtual void Set(int index, T value) = 0;

    virtual int IndexOf(const T& item) const = 0;
    virtual bool Contains(const T& item) const = 0;
    virtual void Add(T item) = 0;
    virtual void Insert(int index, T item) = 0;
    virtual bool Remove(const T& item) = 0;
    virtual void RemoveAt(int index) = 0;
    virtual void Clear() = 0;
    virtual void CopyTo(std::span<T> array, int arrayIndex) const = 0;
    virtual void CopyTo(std::span<T> array) const = 0;

    // Walks the elements in index order; the step after any change of the list throws
    // InvalidOperationException.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const IReactiveList* list, int index) : _list(list), _index(index), _version(list->Version()) {}

        const T& operator*() const { return (*_list)[_index]; }
        const T* operator->() const { return &(*_list)[_index]; }

        Iterator& operator++() {
            if (_list->Version() != _version) CollectionSupport::ThrowModified();
            ++_index;
            return *this;
        }

        void operator++(int) { ++*this; }

        friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a._index == b._index; }

    private:
        const IReactiveList* _list = nullptr;
        int _index = 0;
        std::uint64_t _version = 0;
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

protected:
    // Moves on with every successful change, so enumerations can tell.
    virtual std::uint64_t Version() const = 0;
};

} // namespace Corvel::Elements
