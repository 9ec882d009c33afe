#pragma once

#include <utility>

#include "Engine/Core/Signal.h"
#include "Engine/Math/Vector3.h"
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
class ReactiveVector3 final : public virtual IVariable<Engine::Vector3> {
public:
    using Callback = Engine::Action<Engine::Vector3>;

    ReactiveVector3() = default;
    explicit ReactiveVector3(Engine::Vector3 value) : _value(value) {}

    Engine::Vector3 Value() const override { return _value; }

    void SetValue(Engine::Vector3 value) override {
        if (!IsChange(_value, value)) return;
        _value = value;
        _onChanged.Invoke(value);
    }

    void Subscribe(const Callback& listener) { _onChanged.Subscribe(listener); }
    void Unsubscribe(const Callback& listener) { _onChanged.Unsubscribe(listener); }
    void Dispose() { DelegateUtils::Dispose(_onChanged); }

    static void Register(Engine::TypeBuilder<ReactiveVector3> type);

private:
    static bool IsChange(const Engine::Vector3& old, const Engine::Vector3& next) noexcept {
        const float dx = old.x - next.x, dy = old.y - next.y, dz = old.z - next.z;
        return !((dx * dx + dy * dy) + dz * dz < Engine::Vector3::EQUALITY_SQR_DISTANCE);
    }

    Engine::Signal<Engine::Vector3> _onChanged;
    Engine::Vector3 _value;
};

} // namespace Corvel::Elements
