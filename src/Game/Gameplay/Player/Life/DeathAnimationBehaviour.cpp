/*
 * Drives the animator from changes of the dead flag. Init fetches both and subscribes, and each
 * change then updates a trigger for the moment of death and a bool for the lasting state.
 */
#include "Game/Gameplay/Player/Life/DeathAnimationBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"

namespace Game::Gameplay {

namespace {
// The names are hashed at compile time, so a change of the flag does no string work.
constexpr int DEATH = Engine::Animation::Animator::StringToHash("Death");
constexpr int IS_DEAD = Engine::Animation::Animator::StringToHash("IsDead");
} // namespace

void DeathAnimationBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _animator = RequiredValue<Engine::Animation::Animator>(entity, Corvel::Objects::VisualAPI::Animator);
    _isDead = RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, Corvel::Objects::LifeAPI::IsDead);
    // Subscribing comes last because the handler uses the animator without a null check.
    _isDead->Subscribe(Engine::Action<bool>::Bind<&DeathAnimationBehaviour::OnIsDeadChanged>(this));
}

void DeathAnimationBehaviour::Dispose(Corvel::Entities::IEntity&) {
    if (_isDead) _isDead->Unsubscribe(Engine::Action<bool>::Bind<&DeathAnimationBehaviour::OnIsDeadChanged>(this));
}

void DeathAnimationBehaviour::OnIsDeadChanged(bool isDead) {
    if (isDead)
        _animator->SetTrigger(DEATH);
    else
        _animator->ResetTrigger(DEATH);
    _animator->SetBool(IS_DEAD, isDead);
}

static const Engine::TypeRegistration<DeathAnimationBehaviour> s_type{"Game::Gameplay::DeathAnimationBehaviour"};

} // namespace Game::Gameplay
