#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Corvel::Entities {

// A tick list walked over a snapshot: Run takes the count n, copies the members' plain pointers
// into the first n entries of a reused buffer and calls them, so members added during a tick are
// first called on the next one and members removed during a tick are still called in this one. A
// member removed during a walk is kept alive until the outermost walk ends, so the snapshot needs
// no reference counting. A tick started from inside a tick walks a buffer of its own.
template <class T>
class TickList {
public:
    using Ptr = std::shared_ptr<T>;

    void Add(Ptr member) { _members.push_back(std::move(member)); }

    bool Remove(const T* member) {
        auto it = std::find_if(_members.begin(), _members.end(), [&](const Ptr& p) { return p.get() == member; });
        if (it == _members.end()) return false;
        if (_depth > 0) _removed.push_back(std::move(*it));
        _members.erase(it);
        return true;
    }

    bool Contains(const T* member) const {
        return std::any_of(_members.begin(), _members.end(), [&](const Ptr& p) { return p.get() == member; });
    }

    void Clear() {
        if (_depth > 0) std::move(_members.begin(), _members.end(), std::back_inserter(_removed));
        _members.clear();
    }
    std::size_t Count() const noexcept { return _members.size(); }
    const std::vector<Ptr>& Members() const noexcept { return _members; }

    template <class Call>
    void Run(Call&& call) {
        const std::size_t n = _members.size();
        if (n == 0) return;
        std::vector<T*> nested;
        std::vector<T*>& buffer = _depth == 0 ? _snapshot : nested;
        // Grown, never shrunk or cleared: the first n entries are written over on every walk.
        if (buffer.size() < n) buffer.resize(n);
        T** const snapshot = buffer.data();
        for (std::size_t i = 0; i < n; ++i) snapshot[i] = _members[i].get();
        struct Guard {
            TickList& list;
            ~Guard() {
                if (--list._depth == 0 && !list._removed.empty()) {
                    // Their destructors may touch this list: released from a local.
                    const std::vector<Ptr> released = std::move(list._removed);
                    list._removed.clear();
                }
            }
        } guard{*this};
        ++_depth;
        for (std::size_t i = 0; i < n; ++i) call(*snapshot[i]);
    }

private:
    std::vector<Ptr> _members;
    std::vector<T*> _snapshot;
    std::vector<Ptr> _removed;
    int _depth = 0;
};

} // namespace Corvel::Entities
