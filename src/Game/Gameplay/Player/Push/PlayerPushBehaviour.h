#pragma once

#include <memory>

#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Core::Player {

// Accepts a push request while pushing is allowed: flings the hero with the request's velocity
// and a small hop, and keeps it pushed until the push timer completes (a new push restarts it).
class PlayerPushBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    // The upward speed every accepted push gives.
    static constexpr float PUSH_VERTICAL_VELOCITY = 1.0f;

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnPush(Engine::Vector3 velocity);
    void OnPushTimerCompleted();

    std::shared_ptr<Corvel::Elements::IEvent<Engine::Vector3>> _pushAction;
    std::shared_ptr<Corvel::Elements::IEvent<>> _pushEvent;
    std::shared_ptr<Corvel::Elements::Timer> _pushTimer;
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canPush;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isPushing;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _lateralVelocity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _verticalVelocity;
};

} // namespace Game::Core::Player
