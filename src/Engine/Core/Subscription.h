#pragma once

#include <memory>
#include <utility>

#include "Engine/Core/Signal.h"

namespace Engine {

// A callback's place in a source, ended when the handle is destroyed, reset or assigned over, so
// a member bound to `this` can never outlive its receiver. Move-only.
//  - To(sharedSource, callback): any source with Subscribe/Unsubscribe (an element's event or a
//    reactive value); held weakly, so a source that went first is left alone.
//  - To(signal, callback): an engine Signal, referred to directly: it must outlive the handle,
//    as a component's own signals and those of the objects it owns do. Pass the owner's weak
//    link (To(signal, callback, owner)) where the signal's owner may go first.
class Subscription {
public:
    Subscription() noexcept = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _link = std::move(other._link);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // The callback is made the source's own callback type first, so that the one subscribed is the
    // one unsubscribed (a closure's identity is its delegate's).
    template <class Source>
    [[nodiscard]] static Subscription To(const std::shared_ptr<Source>& source, typename Source::Callback callback) {
        if (!source || !callback) return {};
        source->Subscribe(callback);
        return Subscription(std::make_unique<SharedLink<Source, typename Source::Callback>>(source, std::move(callback)));
    }

    template <class... Args>
    [[nodiscard]] static Subscription To(Signal<Args...>& signal, typename Signal<Args...>::Callback callback) {
        if (!callback) return {};
        signal.Subscribe(callback);
        return Subscription(std::make_unique<SignalLink<Args...>>(signal, std::move(callback), std::weak_ptr<const void>{}, false));
    }

    template <class... Args, class Owner>
    [[nodiscard]] static Subscription To(Signal<Args...>& signal, typename Signal<Args...>::Callback callback,
                                         const std::shared_ptr<Owner>& owner) {
        if (!callback) return {};
        signal.Subscribe(callback);
        return Subscription(std::make_unique<SignalLink<Args...>>(signal, std::move(callback), std::weak_ptr<const void>(owner), true));
    }

    // Ends the subscription now; the handle is empty afterwards.
    void Reset() noexcept {
        if (auto link = std::move(_link)) link->End();
    }

    explicit operator bool() const noexcept { return _link != nullptr; }

private:
    struct Link {
        virtual ~Link() = default;
        virtual void End() noexcept = 0;
    };

    template <class Source, class Callback>
    struct SharedLink final : Link {
        SharedLink(const std::shared_ptr<Source>& source, Callback callback) : source(source), callback(std::move(callback)) {}
        void End() noexcept override {
            if (const auto alive = source.lock()) alive->Unsubscribe(callback);
        }
        std::weak_ptr<Source> source;
        Callback callback;
    };

    template <class... Args>
    struct SignalLink final : Link {
        SignalLink(Signal<Args...>& signal, typename Signal<Args...>::Callback callback, std::weak_ptr<const void> owner, bool owned)
            : signal(&signal), callback(std::move(callback)), owner(std::move(owner)), owned(owned) {}
        void End() noexcept override {
            if (owned && owner.expired()) return;
            signal->Unsubscribe(callback);
        }
        Signal<Args...>* signal;
        typename Signal<Args...>::Callback callback;
        std::weak_ptr<const void> owner;
        bool owned;
    };

    explicit Subscription(std::unique_ptr<Link> link) noexcept : _link(std::move(link)) {}

    std::unique_ptr<Link> _link;
};

} // namespace Engine
