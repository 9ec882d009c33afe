#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/ControllerColliderHit.h"
#include "Plugins/Corvel/Entities/Entity/SceneEntity.h"

namespace Game::Core::Player {

// Keeps the hero's GroundNormal at the normal of the last collider its character controller
// touched while moving (walls included). Listens from its start while enabled. Data: "entity".
class EntityGroundNormalObserver : public Engine::Component {
public:
    void SetEntity(const std::shared_ptr<Corvel::Entities::SceneEntity>& entity) { _entity = entity; }

    static void Register(Engine::TypeBuilder<EntityGroundNormalObserver> type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void StopListening();
    void OnControllerColliderHit(const Engine::Physics::ControllerColliderHit& hit);

    std::weak_ptr<Corvel::Entities::SceneEntity> _entity;
    std::weak_ptr<Engine::Physics::CharacterController> _listened;
};

} // namespace Game::Core::Player
