#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "Engine/Core/Exceptions.h"

namespace Corvel::Entities {

// Storage of an indexed collection: members in slots walked in slot order. A removed member's
// slot goes to a free list and the next addition takes it, so without removals the walk is the
// order of addition. Every change bumps Version(), which walks that must not see changes check.
// `Extra` is per-slot state of a derived collection kept beside the member (one cache line for
// both); it is reset when the slot is taken or freed.
struct NoSlotExtra {};

template <class Item, class Extra = NoSlotExtra>
class SlotStore {
protected:
    struct Slot {
        Item item{};
        [[no_unique_address]] Extra extra{};
        int nextFree = -1;
        bool used = false;
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Item;
        using difference_type = std::ptrdiff_t;
        using pointer = const Item*;
        using reference = const Item&;

        const_iterator() = default;
        const_iterator(const Slot* at, const Slot* end) : _at(at), _end(end) { Skip(); }

        reference operator*() const { return _at->item; }
        pointer operator->() const { return &_at->item; }
        const_iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        const_iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a._at == b._at; }

    private:
        void Skip() {
            while (_at != _end && !_at->used) ++_at;
        }
        const Slot* _at = nullptr;
        const Slot* _end = nullptr;
    };

    const_iterator begin() const { return {_slots.data(), _slots.data() + _slots.size()}; }
    const_iterator end() const { return {_slots.data() + _slots.size(), _slots.data() + _slots.size()}; }

    std::size_t Count() const noexcept { return _count; }
    bool Empty() const noexcept { return _count == 0; }
    std::uint64_t Version() const noexcept { return _version; }

    // Slot-level access for walks that must see changes as errors (see CheckVersion).
    std::size_t SlotCount() const noexcept { return _slots.size(); }
    const Item* SlotAt(std::size_t slot) const { return _slots[slot].used ? &_slots[slot].item : nullptr; }

    // Throws when the collection changed since `version` was read; lifecycle passes walk the live
    // members and call this after each callback.
    void CheckVersion(std::uint64_t version) const {
        if (version != _version)
            throw Engine::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
    }

protected:
    int Allocate(Item item) {
        ++_version;
        ++_count;
        if (_freeHead >= 0) {
            const int slot = _freeHead;
            Slot& s = _slots[static_cast<std::size_t>(slot)];
            _freeHead = s.nextFree;
            s.item = std::move(item);
            s.extra = Extra{};
            s.nextFree = -1;
            s.used = true;
            return slot;
        }
        _slots.push_back(Slot{std::move(item), Extra{}, -1, true});
        return static_cast<int>(_slots.size() - 1);
    }

    // Hands out the member and drops the collection's reference to it.
    Item Release(int slot) {
        ++_version;
        --_count;
        Slot& s = _slots[static_cast<std::size_t>(slot)];
        Item item = std::move(s.item);
        s.item = Item{};
        s.extra = Extra{};
        s.used = false;
        s.nextFree = _freeHead;
        _freeHead = slot;
        return item;
    }

    void ReleaseAll() {
        ++_version;
        _slots.clear();
        _freeHead = -1;
        _count = 0;
    }

    Item& ItemAt(int slot) { return _slots[static_cast<std::size_t>(slot)].item; }
    const Item& ItemAt(int slot) const { return _slots[static_cast<std::size_t>(slot)].item; }
    // A cache beside the member, so const reads may fill it.
    Extra& ExtraAt(int slot) const { return const_cast<Extra&>(_slots[static_cast<std::size_t>(slot)].extra); }
    void Touch() noexcept { ++_version; }

private:
    std::vector<Slot> _slots;
    int _freeHead = -1;
    std::size_t _count = 0;
    std::uint64_t _version = 0;
};

} // namespace Corvel::Entities
