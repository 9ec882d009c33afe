#pragma once

#include <memory>

#include "Engine/Core/Subscription.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityFixedUpdate.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// A body that walks with a navigation agent: a push switches it to physics (collider on, agent
// off, dynamic body) and pushes it flattened; once the push timer is over and it has come to rest
// (squared speed below 0.1) it walks again where it stands, unless it is dead.
class PushAgentBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityFixedUpdate {
public:
    static constexpr float REST_SQR_SPEED = 0.1f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void OnFixedUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    void OnPush(Engine::Vector3 direction);

    std::shared_ptr<Corvel::Elements::IEvent<Engine::Vector3>> _pushAction;
    std::shared_ptr<Engine::Physics::Rigidbody> _rigidbody;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Engine::Nav::NavMeshAgent> _navMeshAgent;
    std::shared_ptr<Corvel::Elements::Timer> _pushTimer;
    std::shared_ptr<Engine::Physics::Collider> _collider;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isPushing;
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canPush;
    Engine::Subscription _onPush;
};

} // namespace Game::Gameplay
