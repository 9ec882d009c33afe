#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"

namespace Engine::Animation {

// One bone chain of a 2D limb solver: the end bone that reaches and the transform it reaches for.
struct LimbChain2D {
    std::weak_ptr<Engine::Transform> effector;
    std::weak_ptr<Engine::Transform> target;
    int transformCount = 2;

    // A destroyed transform reads as null.
    std::shared_ptr<Engine::Transform> Effector() const { return Alive(effector); }
    std::shared_ptr<Engine::Transform> Target() const { return Alive(target); }
    void SetTarget(const std::shared_ptr<Engine::Transform>& transform) { target = transform; }

    static std::shared_ptr<Engine::Transform> Alive(const std::weak_ptr<Engine::Transform>& t) {
        return Engine::AliveOrNull(t);
    }

    static void Register(Engine::TypeBuilder<LimbChain2D> type) {
        type.Field("effector", &LimbChain2D::effector)
            .Field("target", &LimbChain2D::target)
            .Field("transformCount", &LimbChain2D::transformCount);
    }
};

} // namespace Engine::Animation
