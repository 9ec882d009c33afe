/*
 * Installs the values of a push on the entity and runs the push through two behaviours that meet
 * only in those values. A request arrives on the push action with a velocity; if the condition
 * allows it, the first behaviour fires the push event, raises the flag, sets the velocities and
 * starts the timer. The second hears the event and triggers the animation. Both subscribe in Init
 * and must be disposed before they go, since the bindings hold plain pointers to them.
 */
#include "Game/Gameplay/Player/Push/PlayerPushBehaviour.h"
#include "Game/Gameplay/Player/Push/PlayerPushInstaller.h"
#include "Game/Gameplay/Player/Push/PlayerPushedBackAnimationBehaviour.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/MeleeAPI.h"
#include "Game/Codegen/VisualAPI.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Events/Event.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Core::Player {

using Corvel::Objects::CoreAPI;
using Corvel::Objects::MeleeAPI;

// PlayerPushInstaller

void PlayerPushInstaller::Install(Corvel::Entities::IEntity& entity)
{
    // The values go in before the behaviours, which look them up in Init and keep what they find.
    MeleeAPI::AddPushAction(entity, std::make_shared<Corvel::Elements::Event<Engine::Vector3>>());
    MeleeAPI::AddPushEvent(entity, std::make_shared<Corvel::Elements::Event<>>());
    MeleeAPI::AddPushTimer(entity, _pushTimerInstaller ? _pushTimerInstaller->Install(entity) : nullptr);
    MeleeAPI::AddCanPush(entity, _canPush ? _canPush->Install(entity) : nullptr);
    MeleeAPI::AddIsPushing(entity, std::make_shared<Corvel::Elements::ReactiveVariable<bool>>(false));
    entity.AddBehaviour(std::make_shared<PlayerPushBehaviour>());
    entity.AddBehaviour(std::make_shared<PlayerPushedBackAnimationBehaviour>());
}

static const Engine::TypeRegistration<PlayerPushInstaller> s_installer{"Game::Core::Player::PlayerPushInstaller"};

// PlayerPushBehaviour

void PlayerPushBehaviour::Init(Corvel::Entities::IEntity& entity)
{
    _pushAction = MeleeAPI::GetPushAction(entity);
    _pushEvent = MeleeAPI::GetPushEvent(entity);
    _pushTimer = MeleeAPI::GetPushTimer(entity);
    _canPush = MeleeAPI::GetCanPush(entity);
    _isPushing = MeleeAPI::GetIsPushing(entity);
    _lateralVelocity = CoreAPI::GetLateralVelocity(entity);
    _verticalVelocity = CoreAPI::GetVerticalVelocity(entity);
    if (_pushAction) _pushAction->Subscribe(Engine::Action<Engine::Vector3>::Bind<&PlayerPushBehaviour::OnPush>(this));
    if (_pushTimer) _pushTimer->OnCompleted.Subscribe(Engine::Action<>::Bind<&PlayerPushBehaviour::OnPushTimerCompleted>(this));
}

void PlayerPushBehaviour::Dispose(Corvel::Entities::IEntity&)
{
    // Binding the same method and object again names the subscription made in Init.
    if (_pushAction) _pushAction->Unsubscribe(Engine::Action<Engine::Vector3>::Bind<&PlayerPushBehaviour::OnPush>(this));
    if (_pushTimer) _pushTimer->OnCompleted.Unsubscribe(Engine::Action<>::Bind<&PlayerPushBehaviour::OnPushTimerCompleted>(this));
}

void PlayerPushBehaviour::OnPush(Engine::Vector3 velocity)
{
    // A missing condition refuses the push. A refused request changes nothing and fires no event.
    if (!_canPush || !_canPush->Invoke()) return;
    // Listeners run before the flag and velocities are written, so they still see the values from
    // before the push.
    if (_pushEvent) _pushEvent->Invoke();
    if (_isPushing) _isPushing->SetValue(true);
    // The velocity replaces the old one instead of adding to it: a request of (4, 0, 0) gives
    // exactly that, whatever the hero's speed was.
    if (_lateralVelocity) _lateralVelocity->SetValue(velocity);
    if (_verticalVelocity) _verticalVelocity->SetValue(PUSH_VERTICAL_VELOCITY);
    if (_pushTimer) _pushTimer->ResetAndStart();
}

void PlayerPushBehaviour::OnPushTimerCompleted()
{
    // Only the flag falls here; the velocities are left as they are.
    if (_isPushing) _isPushing->SetValue(false);
}

// PlayerPushedBackAnimationBehaviour

void PlayerPushedBackAnimationBehaviour::Init(Corvel::Entities::IEntity& entity)
{
    _entity = &entity;
    _pushEvent = MeleeAPI::GetPushEvent(entity);
    if (_pushEvent) _pushEvent->Subscribe(Engine::Action<>::Bind<&PlayerPushedBackAnimationBehaviour::OnPushEvent>(this));
}

void PlayerPushedBackAnimationBehaviour::Dispose(Corvel::Entities::IEntity&)
{
    if (_pushEvent) _pushEvent->Unsubscribe(Engine::Action<>::Bind<&PlayerPushedBackAnimationBehaviour::OnPushEvent>(this));
}

void PlayerPushedBackAnimationBehaviour::OnPushEvent()
{
    Game::P::Log("Push event. Launch animation");
    if (!_entity) return;
    // The animator is looked up at each push, so one installed after Init is found too.
    if (auto animator = Corvel::Objects::VisualAPI::GetAnimator(*_entity)) animator->SetTrigger("PushedBack");
}

} // namespace Game::Core::Player
