/*
 * Binds a collider chosen in data or through the setter to a callback that switches it off; the
 * entity passed to Create plays no part.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Physics/Collider.h"
#include "Plugins/Corvel/Extensions/Entity/Actions/IEntityActionAsset.h"

namespace Game::Gameplay {

// An action that disables the collider. Data: "collider".
class DeactivateColliderAction final : public virtual Corvel::Extensions::IEntityActionAsset<> {
public:
    Callback Create(Corvel::Entities::IEntity& entity) const override;

    void SetCollider(std::weak_ptr<Engine::Physics::Collider> collider) { _collider = std::move(collider); }

    static void Register(Engine::TypeBuilder<DeactivateColliderAction> type) {
        type.Field("collider", &DeactivateColliderAction::_collider);
    }

private:
    // Held weakly, so the action does not keep the collider alive.
    std::weak_ptr<Engine::Physics::Collider> _collider;
};

} // namespace Game::Gameplay
