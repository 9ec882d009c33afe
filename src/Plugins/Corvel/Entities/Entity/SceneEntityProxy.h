#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"
#include "Plugins/Corvel/Entities/Internal/EntityForwarder.h"

namespace Corvel::Entities {

// Stands on another scene object for the entity of `source`, so a lookup of the entity on this
// object finds the source's entity. Without a source every operation throws
// NullReferenceException.
class SceneEntityProxy : public Engine::Component, public EntityForwarder {
public:
    // The entity's flag; the component's own is Component::Enabled().
    bool Enabled() const override { return EntityForwarder::Enabled(); }

    const std::shared_ptr<SceneEntity>& Source() const noexcept { return _source; }
    void SetSource(std::shared_ptr<SceneEntity> source) { _source = std::move(source); }

    static void Register(Engine::TypeBuilder<SceneEntityProxy> type) { type.Field("source", &SceneEntityProxy::_source); }

protected:
    Entity& ForwardTarget() const override;

private:
    std::shared_ptr<SceneEntity> _source;
};

} // namespace Corvel::Entities
