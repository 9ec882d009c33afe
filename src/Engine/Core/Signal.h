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
template <class... Args>
class Signal {
public:
    using Callback = Delegate<void(Args...)>;

    void Subscribe(const Callback& callback) {
        if (!callback) return;
        auto next = std::make_shared<List>();
        if (_list) {
            next->reserve(_list->size() + 1);
            *next = *_list;
        }
        next->push_back(callback);
        _list = std::move(next);
    }

    void Unsubscribe(const Callback& callback) {
        if (!callback || !_list) return;
        for (std::size_t i = _list->size(); i-- > 0;) {
            if ((*_list)[i] == callback) {
                if (_list->size() == 1) {
                    _list.reset();
                    return;
                }
                auto next = std::make_shared<List>();
                next->reserve(_list->size() - 1);
                next->insert(next->end(), _list->begin(), _list->begin() + static_cast<std::ptrdiff_t>(i));
                next->insert(next->end(), _list->begin() + static_cast<std::ptrdiff_t>(i) + 1, _list->end());
                _list = std::move(next);
                return;
            }
        }
    }

    template <class... CallArgs>
    void Invoke(CallArgs&&... args) const {
        if (!_list) return;
        const std::shared_ptr<const List> snapshot = _list;
        for (const Callback& callback : *snapshot) callback(args...);
    }

    template <class... CallArgs>
    void operator()(CallArgs&&... args) const {
        Invoke(std::forward<CallArgs>(args)...);
    }

    void Clear() noexcept { _list.reset(); }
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
    std::shared_ptr<const List> _list;
};

} // namespace Engine
