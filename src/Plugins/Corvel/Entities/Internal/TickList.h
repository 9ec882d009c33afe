#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Corvel::Entities {

// A tick list walked over a snapshot: Run takes the count n, copies the list into a reused
// buffer and calls the first n copies, so members added during a tick are first called on the
// next one and members removed during a tick are still called in this one. The snapshot holds
// shared references (a removed member stays alive until its call) and is emptied after the walk,
// keeping its capacity. A tick started from inside a tick walks a buffer of its own.
template <class T>
class TickList {
public:
    using Ptr = std::shared_ptr<T>;

    void Add(Ptr member) { _members.push_back(std::move(member)); }

    bool Remove(const T* member) {
        auto it = std::find_if(_members.begin(), _members.end(), [&](const Ptr& p) { return p.get() == member; });
        if (it == _members.end()) return false;
        _members.erase(it);
        return true;
    }

    bool Contains(const T* member) const {
        return std::any_of(_members.begin(), _members.end(), [&](const Ptr& p) { return p.get() == member; });
    }

    void Clear() { _members.clear(); }
    std::size_t Count() const noexcept { return _members.size(); }
    const std::vector<Ptr>& Members() const noexcept { return _members; }

    template <class Call>
    void Run(Call&& call) {
        const std::size_t n = _members.size();
        if (n == 0) return;
        std::vector<Ptr> nested;
        std::vector<Ptr>& snapshot = _depth == 0 ? _snapshot : nested;
        snapshot.assign(_members.begin(), _members.end());
        struct Guard {
            std::vector<Ptr>& snapshot;
            int& depth;
            ~Guard() {
                --depth;
                snapshot.clear();
            }
        } guard{snapshot, ++_depth};
        for (std::size_t i = 0; i < n; ++i) call(*snapshot[i]);
    }

private:
    std::vector<Ptr> _members;
    std::vector<Ptr> _snapshot;
    int _depth = 0;
};

} // namespace Corvel::Entities
