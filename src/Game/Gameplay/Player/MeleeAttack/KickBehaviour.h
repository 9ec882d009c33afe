#pragma once

#include <memory>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Animation/AnimatorDispatcher.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Time/Timer.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The hero's kick: an accepted request (kick conditions hold) restarts the kick timer, sets the
// kicking flag and the "Kick" trigger; the "kick" animation event does the kick's area push; when
// the kick timer completes the flag clears and the cooldown starts. The kick timer lasts the
// configured clip's length. Data: "kickAnimation".
class KickBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    KickBehaviour() = default;
    explicit KickBehaviour(std::shared_ptr<Engine::Animation::AnimationClip> kickAnimation) : _kickAnimation(std::move(kickAnimation)) {}

    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

    static void Register(Engine::TypeBuilder<KickBehaviour> type);

private:
    void OnKickRequest();
    void OnKickEvent();
    void OnKickCompleted();

    std::shared_ptr<Engine::Animation::AnimationClip> _kickAnimation;
    std::shared_ptr<AnimatorDispatcher> _animatorDispatcher;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isKicking;
    std::shared_ptr<Corvel::Elements::IEvent<>> _meleeAttackAction;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Engine::Animation::Animator> _animator;
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canKick;
    std::shared_ptr<Corvel::Elements::Timer> _meleeAttackTimer;
    std::shared_ptr<Corvel::Elements::Timer> _reloadMeleeAttackTimer;
};

} // namespace Game::Gameplay
