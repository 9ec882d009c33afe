#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Physics/Collider.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The colliders are on while the entity lives and off while it is dead. Data: "colliders".
class DeadColliderBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<DeadColliderBehaviour> type) {
        type.Field("colliders", &DeadColliderBehaviour::_colliders);
    }

private:
    void OnDeadChanged(bool isDead);

    std::vector<std::weak_ptr<Engine::Physics::Collider>> _colliders;
};

} // namespace Game::Gameplay
