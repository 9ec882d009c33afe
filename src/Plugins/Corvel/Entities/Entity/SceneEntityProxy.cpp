/*
 * Resolves the forwarding target from the current source on every call, caching nothing between
 * calls.
 */
#include "Plugins/Corvel/Entities/Entity/SceneEntityProxy.h"

#include "Engine/Core/Exceptions.h"

namespace Corvel::Entities {

Entity& SceneEntityProxy::ForwardTarget() const {
    if (!_source) throw Engine::NullReferenceException();
    return *_source->Source();
}

} // namespace Corvel::Entities
