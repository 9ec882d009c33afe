#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"

namespace Game::Gameplay {

// Logs every collision of its object's collider with the other body's object name (a debugging
// aid for thrown objects).
class OnCollisionDebug : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCollision(const Engine::Physics::Collision& collision);

    std::weak_ptr<Engine::Physics::Collider> _collider;
};

} // namespace Game::Gameplay
