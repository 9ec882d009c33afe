#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Extensions {

namespace Detail {
// The callback of a function record; the result type comes last.
template <class... Ts>
struct FunctionCallback;
template <class R>
struct FunctionCallback<R> {
    using Type = Engine::Delegate<R()>;
};
template <class T, class R>
struct FunctionCallback<T, R> {
    using Type = Engine::Delegate<R(T)>;
};
template <class T1, class T2, class R>
struct FunctionCallback<T1, T2, R> {
    using Type = Engine::Delegate<R(T1, T2)>;
};
template <class T1, class T2, class T3, class R>
struct FunctionCallback<T1, T2, T3, R> {
    using Type = Engine::Delegate<R(T1, T2, T3)>;
};
} // namespace Detail

// A configuration record that makes a function bound to an entity: IEntityFunctionAsset<R>,
// <T, R>, <T1, T2, R>, <T1, T2, T3, R>.
template <class... Ts>
class IEntityFunctionAsset : public virtual Engine::Object {
public:
    using Callback = typename Detail::FunctionCallback<Ts...>::Type;

    virtual Callback Create(Entities::IEntity& entity) const = 0;
};

} // namespace Corvel::Extensions
