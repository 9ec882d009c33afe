#pragma once

#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Core {

// The hero's roll: on an allowed request a dash along the input (or the facing) with a small hop,
// lasting the roll clip's length on RollTimer (which its owner must tick). The subscriptions last
// for the entity's life. Data: "rollForce", "jumpForce", "rollClip".
class RollBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    RollBehaviour() = default;
    explicit RollBehaviour(std::shared_ptr<Engine::Animation::AnimationClip> rollClip) : _rollClip(std::move(rollClip)) {}
    ~RollBehaviour() override;

    void Init(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<RollBehaviour> type);

private:
    void OnRollAction();
    void OnRollCompleted();
    void OnIsRollingChanged(bool isRolling);

    float _rollForce = 3.0f;
    float _jumpForce = 3.0f;
    std::shared_ptr<Engine::Animation::AnimationClip> _rollClip;

    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _rollAction;
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canRoll;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isRolling;
    std::shared_ptr<Corvel::Elements::Timer> _rollTimer;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _moveDirection;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _lateralVelocity;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _verticalVelocity;
    std::shared_ptr<Engine::Animation::Animator> _animator;
};

} // namespace Game::Core
