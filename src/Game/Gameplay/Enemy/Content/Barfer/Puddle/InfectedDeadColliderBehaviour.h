#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Physics/Collider.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The push collider and the colliders below the container (found anew each time) are on while the
// entity lives and off while it is dead. Data: "pushPlayerCollider", "container".
class InfectedDeadColliderBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                            public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<InfectedDeadColliderBehaviour> type) {
        type.Field("pushPlayerCollider", &InfectedDeadColliderBehaviour::_pushPlayerCollider)
            .Field("container", &InfectedDeadColliderBehaviour::_container);
    }

private:
    void OnDeadChanged(bool isDead);

    std::weak_ptr<Engine::Physics::Collider> _pushPlayerCollider;
    std::weak_ptr<Engine::Transform> _container;
};

} // namespace Game::Gameplay
