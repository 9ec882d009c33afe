#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Corvel::Entities {

// A tick list walked over a snapshot: Run calls the members present when it starts, in order, so
// members added during a tick are first called on the next one and members removed during a tick
// are still called in this one. A walk reads the members' plain pointers in place and takes a copy
// of the ones it started with only when a member leaves while it runs, so a tick copies nothing. A
// member removed during a walk is kept alive until the outermost walk ends, so the walk needs no
// reference counting. A tick started from inside a tick is a walk of its own.
template <class T>
class TickList {
public:
    using Ptr = std::shared_ptr<T>;

    void Add(Ptr member) {
        // Both grown first, so the two lists never differ.
        Grow(_raw);
        Grow(_members);
        _raw.push_back(member.get());
        _members.push_back(std::move(member));
    }

    bool Remove(const T* member) {
        auto it = std::find(_raw.begin(), _raw.end(), member);
        if (it == _raw.end()) return false;
        const auto at = it - _raw.begin();
        if (_walks != nullptr) {
            KeepWalksAsTheyStarted();
            _removed.push_back(std::move(_members[static_cast<std::size_t>(at)]));
        }
        _raw.erase(_raw.begin() + at);
        _members.erase(_members.begin() + at);
        return true;
    }

    bool Contains(const T* member) const { return std::find(_raw.begin(), _raw.end(), member) != _raw.end(); }

    void Clear() {
        if (_walks != nullptr) {
            KeepWalksAsTheyStarted();
            _removed.reserve(_removed.size() + _members.size());
            std::move(_members.begin(), _members.end(), std::back_inserter(_removed));
        }
        _raw.clear();
        _members.clear();
    }
    std::size_t Count() const noexcept { return _raw.size(); }
    const std::vector<Ptr>& Members() const noexcept { return _members; }

    template <class Call>
    void Run(Call&& call) {
        const std::size_t n = _raw.size();
        if (n == 0) return;
        Walk walk{_walks, n};
        _walks = &walk;
        struct Guard {
            TickList& list;
            Walk& walk;
            ~Guard() {
                list._walks = walk.outer;
                if (list._walks == nullptr && !list._removed.empty()) {
                    // Their destructors may touch this list: released from a local.
                    const std::vector<Ptr> released = std::move(list._removed);
                    list._removed.clear();
                }
            }
        } guard{*this, walk};
        // Members added meanwhile go after the first n, so the first n stay in place until one leaves.
        for (std::size_t i = 0; i < n; ++i) call(*(walk.kept != nullptr ? walk.kept[i] : _raw[i]));
    }

private:
    // One walk in progress, linked innermost first; `kept` is set once it walks a copy.
    struct Walk {
        Walk(Walk* outerWalk, std::size_t count) : outer(outerWalk), n(count) {}
        Walk* outer;
        std::size_t n;
        T* const* kept = nullptr;
        std::vector<T*> own; // a nested walk's copy (the outermost keeps its copy in the list)
    };

    template <class V>
    static void Grow(V& v) {
        if (v.size() == v.capacity()) v.reserve(std::max<std::size_t>(8, v.capacity() * 2));
    }

    // Before a member leaves: every walk still reading the list in place copies the members it
    // started with, which are the first ones of the list until the first member leaves.
    void KeepWalksAsTheyStarted() {
        for (Walk* w = _walks; w != nullptr; w = w->outer) {
            if (w->kept != nullptr) continue;
            std::vector<T*>& copy = w->outer == nullptr ? _outermostCopy : w->own;
            copy.assign(_raw.begin(), _raw.begin() + static_cast<std::ptrdiff_t>(w->n));
            w->kept = copy.data();
        }
    }

    // What a walk reads comes first.
    std::vector<T*> _raw; // the members' pointers, in order, beside their owners below
    Walk* _walks = nullptr;
    std::vector<Ptr> _removed;
    std::vector<Ptr> _members;
    std::vector<T*> _outermostCopy; // grown, never shrunk
};

} // namespace Corvel::Entities
