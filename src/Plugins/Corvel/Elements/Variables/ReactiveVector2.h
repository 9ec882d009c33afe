#pragma once

#include <utility>

#include "Engine/Core/Signal.h"
#include "Engine/Math/Vector2.h"
#include "Plugins/Corvel/Elements/Utils/DelegateUtils.h"
#include "Plugins/Corvel/Elements/Variables/IVariable.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Corvel::Elements {

// A vector variable that drops moves shorter than 1e-5 (squared distance below
// 9.9999994e-11; a NaN distance is a change). Through the interfaces it is only an
// IVariable: subscribing needs the class itself.
class ReactiveVector2 final : public virtual IVariable<Engine::Vector2> {
public:
    using Callback = Engine::Action<Engine::Vector2>;

    ReactiveVector2() = default;
    explicit ReactiveVector2(Engine::Vector2 value) : _value(value) {}

    Engine::Vector2 Value() const override { return _value; }

    void SetValue(Engine::Vector2 value) override {
        if (!IsChange(_value, value)) return;
        _value = value;
        _onChanged.Invoke(value);
    }

    void Subscribe(const Callback& listener) { _onChanged.Subscribe(listener); }
    void Unsubscribe(const Callback& listener) { _onChanged.Unsubscribe(listener); }
    void Dispose() { DelegateUtils::Dispose(_onChanged); }

    static void Register(Engine::TypeBuilder<ReactiveVector2> type);

private:
    static bool IsChange(const Engine::Vector2& old, const Engine::Vector2& next) noexcept {
        const float dx = old.x - next.x, dy = old.y - next.y;
        return !(dx * dx + dy * dy < Engine::Vector2::EQUALITY_SQR_DISTANCE);
    }

    Engine::Signal<Engine::Vector2> _onChanged;
    Engine::Vector2 _value;
};

} // namespace Corvel::Elements
