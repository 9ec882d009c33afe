#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Physics/Collider.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// While dashing the dash trigger is on and the body collider off, the reverse otherwise.
// Data: "trigger", "collider".
class ThugDashBehaviour final : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<ThugDashBehaviour> type) {
        type.Field("trigger", &ThugDashBehaviour::_trigger).Field("collider", &ThugDashBehaviour::_collider);
    }

private:
    void OnDashingChanged(bool isDashing);

    std::weak_ptr<Engine::Physics::Collider> _trigger;
    std::weak_ptr<Engine::Physics::Collider> _collider;
};

} // namespace Game::Gameplay
