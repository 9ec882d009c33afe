#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/Collider.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Gameplay {

// A trigger on the object of a touch hazard: whatever enters asks the owning entity to damage the
// entity it carries (the request is handled by configuration), then the owner dies. Data: "entity".
class TakeDamageTrigger : public Engine::Component {
public:
    void SetEntity(std::shared_ptr<Corvel::Entities::SceneEntity> entity) { _entity = std::move(entity); }

    static void Register(Engine::TypeBuilder<TakeDamageTrigger> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTriggerEnter(const std::shared_ptr<Engine::Physics::Collider>& other);

    std::weak_ptr<Corvel::Entities::SceneEntity> _entity;
    std::vector<std::weak_ptr<Engine::Physics::Collider>> _colliders;
};

} // namespace Game::Gameplay
