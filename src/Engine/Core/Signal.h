#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "Engine/Core/Delegate.h"

namespace Engine {

// An ordered, copy-on-write callback list. Subscribing appends (an empty callback is
// ignored), unsubscribing removes the most recent matching entry, and a raise walks the
// list it read at its start: changes made by callbacks take effect from the next raise.
// An exception from a callback stops the raise and reaches the raiser.
// A raise takes no reference on the list: a list replaced during a raise (or left by a signal
// destroyed by its own callback) is kept by the outermost raise until it ends.
template <class... Args>
class Signal {
public:
    using Callback = Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal& other) : _list(other._list) {}
    Signal(Signal&& other) noexcept : _list(std::move(other._list)) {}
    Signal& operator=(const Signal& other) {
        if (this != &other) Replace(other._list);
        return *this;
    }
    Signal& operator=(Signal&& other) {
        if (this != &other) Replace(std::move(other._list));
        return *this;
    }
    ~Signal() {
        if (_top == nullptr) return;
        Raise* outermost = _top;
        for (Raise* r = _top; r != nullptr; r = r->outer) {
            r->signalGone = true;
            outermost = r;
        }
        if (_list) outermost->retired.push_back(std::move(_list));
    }

    void Subscribe(const Callback& callback) {
        if (!callback) return;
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
                if (_list->size() == 1) {
                    Replace(nullptr);
                    return;
                }
                auto next = std::make_shared<List>();
                next->reserve(_list->size() - 1);
                next->insert(next->end(), _list->begin(), _list->begin() + static_cast<std::ptrdiff_t>(i));
                next->insert(next->end(), _list->begin() + static_cast<std::ptrdiff_t>(i) + 1, _list->end());
                Replace(std::move(next));
                return;
            }
        }
    }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        const List* list = _list.get();
        if (list == nullptr) return;
        Raise raise(*this);
        for (const Callback& callback : *list) callback(args...);
    }

    template <class... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

    void Clear() { Replace(nullptr); }
    std::size_t Count() const noexcept { return _list ? _list->size() : 0; }
    bool Empty() const noexcept { return Count() == 0; }

    bool Contains(const Callback& callback) const {
        if (!_list) return false;
        for (const Callback& c : *_list)
            if (c == callback) return true;
        return false;
    }

    // The current list in subscription order (a snapshot).
    std::vector<Callback> Callbacks() const { return _list ? *_list : std::vector<Callback>{}; }

private:
    using List = std::vector<Callback>;

    // One raise in progress, linked innermost first; the outermost keeps the lists retired
    // while raises walk them.
    struct Raise {
        explicit Raise(const Signal& signal) : signal(signal), outer(signal._top) { signal._top = this; }
        ~Raise() {
            if (!signalGone) signal._top = outer;
        }
        Raise(const Raise&) = delete;
        Raise& operator=(const Raise&) = delete;

        const Signal& signal;
        Raise* outer;
        bool signalGone = false;
        std::vector<std::shared_ptr<const List>> retired;
    };

    void Replace(std::shared_ptr<const List> next) {
        if (_top != nullptr && _list) {
            Raise* outermost = _top;
            while (outermost->outer != nullptr) outermost = outermost->outer;
            outermost->retired.push_back(std::move(_list));
        }
        _list = std::move(next);
    }

    std::shared_ptr<const List> _list;
    mutable Raise* _top = nullptr;
};

} // namespace Engine
