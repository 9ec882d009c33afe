/*
 * Keeps the force, its origin and the bodies for a collapse that runs when Explosion is called. It
 * has no entity or event subscription of its own.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Rigidbody.h"

// A collapsing wall: its pieces become dynamic and fly away from the force point.
class DebrisExplosion : public Engine::Component {
public:
    void Explosion();

    void Set(float force, const std::shared_ptr<Engine::Transform>& forcePoint, std::vector<std::weak_ptr<Engine::Physics::Rigidbody>> pieces) {
        _explosionForce = force;
        _forcePoint = forcePoint;
        _wallPieces = std::move(pieces);
    }

    static void Register(Engine::TypeBuilder<DebrisExplosion> type);

private:
    // Length of the impulse given to each piece, the same at any distance from the force point.
    float _explosionForce = 5.0f;
    std::weak_ptr<Engine::Transform> _forcePoint;
    std::vector<std::weak_ptr<Engine::Physics::Rigidbody>> _wallPieces;
};
