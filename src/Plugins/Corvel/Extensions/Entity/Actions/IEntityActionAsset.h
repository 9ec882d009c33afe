#pragma once

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Object.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Corvel::Extensions {

// A configuration record that makes a callback bound to an entity; IEntityActionAsset<> makes a
// callback without arguments. One record may serve many entities.
template <class... Args>
class IEntityActionAsset : public virtual Engine::Object {
    static_assert(sizeof...(Args) <= 3, "entity actions take at most three arguments");

public:
    using Callback = Engine::Action<Args...>;

    virtual Callback Create(Entities::IEntity& entity) const = 0;
};

} // namespace Corvel::Extensions
