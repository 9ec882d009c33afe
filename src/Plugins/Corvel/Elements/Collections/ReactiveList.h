/*
 * Wraps a std::vector so that each successful edit takes one path: check the index or search,
 * change the vector, step the version through Changed, then raise the edit's own event and after
 * it OnStateChanged. Handlers therefore see the finished list. The base class's Iterator compares
 * that version on each step, so an edit that skipped Changed would let a running walk go on over
 * shifted elements.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"
#include "Plugins/Corvel/Elements/Collections/IReactiveList.h"
#include "Plugins/Corvel/Elements/Utils/EqualityComparer.h"

namespace Engine {
// A forward declaration is enough here because Register is a member of a template and its body is
// compiled only when used. Code that calls it needs the full TypeBuilder.
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// An observable list over a std::vector. Writes by index compare nothing; every change is
// applied before its events are raised, and a failed operation changes and raises nothing.
template <class T>
class ReactiveList final : public virtual IReactiveList<T> {
public:
    ReactiveList() = default;
    explicit ReactiveList(std::vector<T> items) : _list(std::move(items)) {}
    ReactiveList(std::initializer_list<T> items) : _list(items) {}
    // Parentheses and braces differ for a list of int: ReactiveList<int>(3) is empty with room for
    // 3, while ReactiveList<int>{3} holds the single element 3.
    explicit ReactiveList(int capacity) {
        if (capacity < 0) throw Engine::ArgumentOutOfRangeException("capacity");
        _list.reserve(static_cast<std::size_t>(capacity));
    }

    int Count() const override { return static_cast<int>(_list.size()); }
    bool IsReadOnly() const override { return false; }

    const T& operator[](int index) const override {
        CheckIndex(index, Count());
        return _list[static_cast<std::size_t>(index)];
    }

    void Set(int index, T value) override {
        CheckIndex(index, Count());
        // Copied rather than moved, because OnItemChanged still needs the value below.
        _list[static_cast<std::size_t>(index)] = value;
        Changed();
        this->OnItemChanged.Invoke(index, value);
        this->OnStateChanged.Invoke();
    }

    int IndexOf(const T& item) const override {
        // A linear search that stops at the first match: in [4, 7, 7] the answer for 7 is 1, so
        // Remove takes out only that one.
        for (std::size_t i = 0; i < _list.size(); ++i)
            if (s_comparer.Equals(_list[i], item)) return static_cast<int>(i);
        return -1;
    }

    bool Contains(const T& item) const override { return IndexOf(item) >= 0; }

    void Add(T item) override {
        _list.push_back(item);
        Changed();
        this->OnItemInserted.Invoke(Count() - 1, item);
        this->OnStateChanged.Invoke();
    }

    void Insert(int index, T item) override {
        // The limit is one more than the count so that inserting at the end is allowed: with 3
        // elements, 0 to 3 pass and 4 throws.
        CheckIndex(index, Count() + 1);
        _list.insert(_list.begin() + index, item);
        Changed();
        this->OnItemInserted.Invoke(index, item);
        this->OnStateChanged.Invoke();
    }

    // Reports the caller's item, not the stored one that compared equal.
    bool Remove(const T& item) override {
        const int index = IndexOf(item);
        if (index < 0) return false;
        _list.erase(_list.begin() + index);
        Changed();
        this->OnItemDeleted.Invoke(index, item);
        this->OnStateChanged.Invoke();
        return true;
    }

    // An index outside the list is ignored.
    void RemoveAt(int index) override {
        if (index < 0 || index >= Count()) return;
        // Taken out before the erase destroys the slot, so that the event can still report it.
        // From [a, b, c], index 1 reports (1, b) and c moves to index 1.
        T removed = std::move(_list[static_cast<std::size_t>(index)]);
        _list.erase(_list.begin() + index);
        Changed();
        this->OnItemDeleted.Invoke(index, removed);
        this->OnStateChanged.Invoke();
    }

    void Clear() override {
        // Clearing an empty list counts as no change, so the version stays and running walks go
        // on.
        if (_list.empty()) return;
        _list.clear();
        Changed();
        this->OnCleared.Invoke();
        this->OnStateChanged.Invoke();
    }

    void CopyTo(std::span<T> array, int arrayIndex) const override {
        CollectionSupport::CopyTo(_list, _list.size(), array, arrayIndex);
    }

    void CopyTo(std::span<T> array) const override { CopyTo(array, 0); }

    // The elements alone are stored; loading raises nothing.
    static void Register(Engine::TypeBuilder<ReactiveList> type) { type.Field("list", &ReactiveList::_list); }

protected:
    std::uint64_t Version() const override { return _version; }

private:
    static void CheckIndex(int index, int limit) {
        if (index < 0 || index >= limit)
            throw Engine::ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection. (Parameter 'index')");
    }

    void Changed() noexcept { ++_version; }

    static inline const DefaultEqualityComparer<T> s_comparer{};

    std::vector<T> _list;
    std::uint64_t _version = 0;
};

} // namespace Corvel::Elements
