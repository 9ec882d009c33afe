#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/BoxCollider.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// A trigger box that reports the colliders entering, staying in and leaving it. Each contact
// first calls the overridable hook, then raises the event. Data: "Collider" (its own box
// collider when left out), "isDebugEnabled".
class TriggerSensor : public Engine::Component {
public:
    using ColliderPtr = std::shared_ptr<Engine::Physics::Collider>;
    // Distinct entities in the order their first collider was found, each with that collider.
    using EntityColliders = std::vector<std::pair<Corvel::Entities::EntityPtr, ColliderPtr>>;

    Engine::Signal<const ColliderPtr&> OnEntered;
    Engine::Signal<const ColliderPtr&> OnStay;
    Engine::Signal<const ColliderPtr&> OnExited;

    const std::shared_ptr<Engine::Physics::BoxCollider>& Collider() const noexcept { return _collider; }
    void SetCollider(std::shared_ptr<Engine::Physics::BoxCollider> collider);

    // The entities whose colliders overlap the box now, on every layer (at most 20 colliders).
    EntityColliders GetEntityColliders() const;

    static void Register(Engine::TypeBuilder<TriggerSensor> type);

protected:
    virtual void OnTriggerEntered(const ColliderPtr&) {}
    virtual void OnTriggerStayed(const ColliderPtr&) {}
    virtual void OnTriggerExited(const ColliderPtr&) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void Entered(const ColliderPtr& other);
    void Stayed(const ColliderPtr& other);
    void Exited(const ColliderPtr& other);
    void Watch(bool watch);

    std::shared_ptr<Engine::Physics::BoxCollider> _collider;
    bool _isDebugEnabled = false;
    bool _watching = false;
};

} // namespace Game::Gameplay
