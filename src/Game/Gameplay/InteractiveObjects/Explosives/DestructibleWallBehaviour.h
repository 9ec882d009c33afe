/*
 * Swaps an intact wall for a broken one when its entity receives an explosion, then pushes the
 * pieces. Init subscribes to the entity's explosion action and Dispose unsubscribes; the
 * subscription outlives the first blast, so the pieces react to later ones too.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Game/Gameplay/Player/Abilities/ExplosionInfo.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

// A wall that a blast breaks into its pieces, pushed away from the blast; every later blast pushes
// them again.
class DestructibleWallBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    void OnExplosionDamage(Game::Gameplay::ExplosionInfo explosion);

    void SetWall(const std::shared_ptr<Engine::GameObject>& entire, const std::shared_ptr<Engine::GameObject>& broken,
                 const std::shared_ptr<Engine::Physics::Collider>& collider) {
        _entireWall = entire;
        _brokenWall = broken;
        _collider = collider;
    }
    void SetPieces(float force, const std::shared_ptr<Engine::Transform>& forcePoint, std::vector<std::weak_ptr<Engine::Physics::Rigidbody>> pieces) {
        _explosionForce = force;
        _forcePoint = forcePoint;
        _wallPieces = std::move(pieces);
    }

    static void Register(Engine::TypeBuilder<DestructibleWallBehaviour> type);

private:
    Corvel::Entities::IEntity* _entity = nullptr;
    std::weak_ptr<Engine::GameObject> _entireWall;
    std::weak_ptr<Engine::GameObject> _brokenWall;
    std::weak_ptr<Engine::Physics::Collider> _collider;
    float _explosionForce = 5.0f;
    // Optional: where the push is applied, not its direction, which comes from the blast. When it
    // is empty or gone, the blast position is used for both.
    std::weak_ptr<Engine::Transform> _forcePoint;
    std::vector<std::weak_ptr<Engine::Physics::Rigidbody>> _wallPieces;
    // Stays null if the entity has no explosion action. It is kept from Init so that Dispose
    // unsubscribes from the same event.
    std::shared_ptr<Corvel::Elements::IEvent<Game::Gameplay::ExplosionInfo>> _takeExplosion;
};
