/*
 * Runs the kick through callbacks bound in Init: a request starts it, the animation event delivers
 * the blow and the timer's completion ends it. The flag and both timers belong to the entity, so
 * conditions such as NotKickingCondition and KickReloadCondition can read the same state that
 * these callbacks write.
 */
#include "Game/Gameplay/Player/MeleeAttack/KickBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Gameplay/Player/Life/RequiredValue.h"
#include "Game/Gameplay/Player/Weapon/MeleeUseCases.h"

namespace Game::Gameplay {

using Corvel::Objects::MeleeAPI;

namespace {
// The animator trigger "Kick" and the animation event "kick" are separate names that differ in
// case; one starts the animation, the other comes back from it.
constexpr int KICK = Engine::Animation::Animator::StringToHash("Kick");
constexpr const char* KICK_EVENT = "kick";
} // namespace

void KickBehaviour::Init(Corvel::Entities::IEntity& entity) {
    _entity = &entity;
    _animatorDispatcher = RequiredValue<AnimatorDispatcher>(entity, Corvel::Objects::VisualAPI::AnimatorDispatcher);
    _isKicking = RequiredValue<Corvel::Elements::IReactiveVariable<bool>>(entity, MeleeAPI::IsKicking);
    _meleeAttackAction = RequiredValue<Corvel::Elements::IEvent<>>(entity, MeleeAPI::MeleeAttackAction);
    _animator = RequiredValue<Engine::Animation::Animator>(entity, Corvel::Objects::VisualAPI::Animator);
    _canKick = RequiredValue<Corvel::Elements::AndExpression<>>(entity, MeleeAPI::CanKick);
    _meleeAttackTimer = RequiredValue<Corvel::Elements::Timer>(entity, MeleeAPI::MeleeAttackTimer);
    _reloadMeleeAttackTimer = RequiredValue<Corvel::Elements::Timer>(entity, MeleeAPI::MeleeAttackReloadTimer);

    // Ties the kicking flag to the animation: a clip of 0.8 s keeps it set for 0.8 s. Without a
    // clip the timer keeps the duration it already has.
    if (_kickAnimation) _meleeAttackTimer->SetDuration(_kickAnimation->Length());
    _meleeAttackAction->Subscribe(Engine::Action<>::Bind<&KickBehaviour::OnKickRequest>(this));
    _animatorDispatcher->SubscribeOnEvent(KICK_EVENT, Engine::Action<>::Bind<&KickBehaviour::OnKickEvent>(this));
    _meleeAttackTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&KickBehaviour::OnKickCompleted>(this));
}

void KickBehaviour::Dispose(Corvel::Entities::IEntity&) {
    // Without a prior Init the pointers below are still null.
    if (!_entity) return;
    _meleeAttackAction->Unsubscribe(Engine::Action<>::Bind<&KickBehaviour::OnKickRequest>(this));
    _animatorDispatcher->UnsubscribeOnEvent(KICK_EVENT, Engine::Action<>::Bind<&KickBehaviour::OnKickEvent>(this));
    _meleeAttackTimer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&KickBehaviour::OnKickCompleted>(this));
}

void KickBehaviour::OnKickRequest() {
    // A refused request is dropped, not queued.
    if (!_canKick->Invoke()) return;
    _meleeAttackTimer->ResetAndStart();
    _isKicking->SetValue(true);
    _animator->SetTrigger(KICK);
}

// The blow waits for the animation event, so it follows the clip's timing and not the moment of
// the request.
void KickBehaviour::OnKickEvent() { MeleeUseCases::KickAttack(*_entity); }

void KickBehaviour::OnKickCompleted() {
    _isKicking->SetValue(false);
    // The cooldown counts from the end of the kick: with a 0.8 s kick and a 2 s cooldown it
    // completes 2.8 s after the request.
    _reloadMeleeAttackTimer->ResetAndStart();
}

void KickBehaviour::Register(Engine::TypeBuilder<KickBehaviour> type) { type.Field("kickAnimation", &KickBehaviour::_kickAnimation); }

static const Engine::TypeRegistration<KickBehaviour> s_type{"Game::Gameplay::KickBehaviour"};

} // namespace Game::Gameplay
