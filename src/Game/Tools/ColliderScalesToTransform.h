#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/BoxCollider.h"

// Turns box colliders into transforms of their place and size, paired by index.
class ColliderScalesToTransform : public Engine::Component {
public:
    // For each collider: its object's world position plus its centre (unrotated, unscaled), its
    // object's world rotation, and its object's local scale times its size.
    void Convert();

    static void Register(Engine::TypeBuilder<ColliderScalesToTransform> type);

private:
    std::vector<std::weak_ptr<Engine::Physics::BoxCollider>> _colliders;
    std::vector<std::weak_ptr<Engine::Transform>> _transforms;
};
