#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Delegate.h"

namespace Engine {

// An ordered callback list. Subscribing appends (an empty callback is ignored), unsubscribing
// removes the most recent matching entry, and a raise walks the list it read at its start:
// changes made by callbacks take effect from the next raise. An exception from a callback stops
// the raise and reaches the raiser.
// Copies share the list until one of them changes it. A change made while no raise walks the
// list and no copy shares it is made in place; otherwise the list is copied. A raise takes no
// reference on the list: a list replaced during a raise (or left by a signal destroyed by its
// own callback) is kept by the outermost raise until it ends.
// Each signal type counts the changes made to the lists of all its signals (`Changes()`), so a
// caller that polls whether some signals have listeners re-reads them only after a change.
template <class... Args>
class Signal {
public:
    using Callback = Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal& other) : _list(other._list) { Changed(); }
    // A signal moved from during its own raise keeps its list too, so the raise still walks it.
    Signal(Signal&& other) noexcept : _list(other._top == nullptr ? std::move(other._list) : other._list) {
        Changed();
    }
    Signal& operator=(const Signal& other) {
        if (this != &other) Replace(other._list);
        return *this;
    }
    Signal& operator=(Signal&& other) {
        if (this != &other) Replace(other._top == nullptr ? std::move(other._list) : other._list);
        return *this;
    }
    ~Signal() {
        if (_top == nullptr) return;
        Raise* outermost = _top;
        for (Raise* r = _top; r != nullptr; r = r->outer) {
            r->state |= Raise::SignalGone;
            outermost = r;
        }
        if (_list) outermost->Retire(_list);
    }

    void Subscribe(const Callback& callback) {
        if (!callback) return;
        Changed();
        if (List* own = Owned()) {
            own->push_back(callback);
            return;
        }
        auto next = std::make_shared<List>();
        if (_list) {
            next->reserve(_list->size() + 1);
            *next = *_list;
        }
        next->push_back(callback);
        Replace(std::move(next));
    }

    void Unsubscribe(const Callback& callback) {
        if (!callback || !_list) return;
        for (std::size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i] == callback) {
                const auto at = static_cast<std::ptrdiff_t>(i);
                Changed();
                if (List* own = Owned()) {
                    own->erase(own->begin() + at);
                    return;
                }
                if (_list->size() == 1) {
                    Replace(nullptr);
                    return;
                }
                auto next = std::make_shared<List>();
                next->reserve(_list->size() - 1);
                next->insert(next->end(), _list->begin(), _list->begin() + at);
                next->insert(next->end(), _list->begin() + at + 1, _list->end());
                Replace(std::move(next));
                return;
            }
        }
    }

    // The raise's record lives on its stack; one that nothing happened to ends on one test.
    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        const List* list = _list.get();
        if (list == nullptr) return;
        Raise raise{_top};
        _top = &raise;
        try {
            for (const Callback& callback : *list) callback(args...);
        } catch (...) {
            Unlink(*this, raise);
            throw;
        }
        Unlink(*this, raise);
    }

    template <class... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

    void Clear() {
        Changed();
        if (List* own = Owned())
            own->clear();
        else
            Replace(nullptr);
    }
    std::size_t Count() const noexcept { return _list ? _list->size() : 0; }
    bool Empty() const noexcept { return Count() == 0; }

    bool Contains(const Callback& callback) const {
        if (!_list) return false;
        for (const Callback& c : *_list)
            if (c == callback) return true;
        return false;
    }

    // Changes to any signal of this type so far (wraps; compare for equality only).
    static std::uint32_t Changes() noexcept { return s_changes.load(std::memory_order_relaxed); }

    // The current list in subscription order (a snapshot).
    std::vector<Callback> Callbacks() const { return _list ? *_list : std::vector<Callback>{}; }

private:
    using List = std::vector<Callback>;
    using Retired = std::vector<std::shared_ptr<List>>;

    // One raise in progress, linked innermost first. Its state is zero unless the signal went away
    // during the raise (the low bit) or lists were retired to it (the rest: the store keeping
    // them, made only then, and only on the outermost raise), so a plain raise ends on one test.
    struct Raise {
        static constexpr std::uintptr_t SignalGone = 1;

        Raise* outer;
        std::uintptr_t state = 0;

        Retired* Store() const noexcept { return reinterpret_cast<Retired*>(state & ~SignalGone); }

        // The list is moved only once the store can hold it, so a failed allocation leaves it
        // with its owner rather than freeing it under the walk.
        void Retire(std::shared_ptr<List>& list) {
            Retired* store = Store();
            if (store == nullptr) {
                store = new Retired();
                state |= reinterpret_cast<std::uintptr_t>(store);
            }
            store->push_back(std::move(list));
        }
    };

    // Static, and the signal is read only while it is there: a callback may have destroyed it.
    static void Unlink(const Signal& signal, Raise& raise) noexcept {
        if (raise.state == 0) [[likely]]
            signal._top = raise.outer;
        else
            Finish(&signal, raise);
    }

    // The signal is unlinked before the retired lists go: freeing them may run destructors that
    // reach the signal again, even destroy it. A gone signal's members are not even named.
    [[gnu::noinline]] static void Finish(const Signal* signal, Raise& raise) noexcept {
        Retired* store = raise.Store();
        if ((raise.state & Raise::SignalGone) == 0) signal->_top = raise.outer;
        delete store;
    }

    // The list when this signal alone holds it and no raise walks it, so it may change in place.
    List* Owned() const noexcept { return _top == nullptr && _list.use_count() == 1 ? _list.get() : nullptr; }

    void Replace(std::shared_ptr<List> next) {
        Changed();
        if (_top != nullptr && _list) {
            Raise* outermost = _top;
            while (outermost->outer != nullptr) outermost = outermost->outer;
            outermost->Retire(_list);
        }
        _list = std::move(next);
    }

    std::shared_ptr<List> _list;
    mutable Raise* _top = nullptr;
    // Atomic only so that signals of one type used on different threads do not race on it.
    static inline std::atomic<std::uint32_t> s_changes{0};
    static void Changed() noexcept { s_changes.fetch_add(1, std::memory_order_relaxed); }
};

} // namespace Engine
