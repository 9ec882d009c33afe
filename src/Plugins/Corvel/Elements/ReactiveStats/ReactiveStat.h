#pragma once

#include "Engine/Core/Signal.h"
#include "Plugins/Corvel/Elements/ReactiveStats/IReactiveStat.h"
#include "Plugins/Corvel/Elements/Utils/DelegateUtils.h"
#include "Plugins/Corvel/Elements/Utils/EqualityComparer.h"

// A stat computed anew at every read; it raises its change event when a recomputation
// gives a value other than the last one it stored.
template <class T>
class ReactiveStat : public virtual IReactiveStat<T> {
public:
    using Callback = Engine::Action<T>;

    ReactiveStat(const ReactiveStat&) = delete;
    ReactiveStat& operator=(const ReactiveStat&) = delete;

    T Value() const override { return Invoke(); }
    void Subscribe(const Callback& action) override { _onChanged.Subscribe(action); }
    void Unsubscribe(const Callback& action) override { _onChanged.Unsubscribe(action); }
    // Drops the subscribers; the stat stays subscribed to its members.
    virtual void Dispose() { Corvel::Elements::DelegateUtils::Dispose(_onChanged); }

    T Invoke() const override = 0;

protected:
    ReactiveStat() : _value() {}

    void SetValue(T value) {
        if (s_equalityComparer.Equals(_value, value)) return;
        _value = value;
        _onChanged.Invoke(value);
    }

    void OnValueChanged(T value) { _onChanged.Invoke(value); }

private:
    static inline const auto& s_equalityComparer = Corvel::Elements::EqualityComparer::GetDefault<T>();

    Engine::Signal<T> _onChanged;
    T _value;
};
