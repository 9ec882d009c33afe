/*
 * Subscribes to an entity's death and revive requests and turns them into camera switches and a
 * delayed signal. Init attaches, and Dispose detaches the same callbacks and stops the timer. A
 * death request starts the timer, whose completion raises OnDelayedDeath.
 */
#include "Game/Gameplay/Player/Death/PlayerDeathBehaviour.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/Codegen/LifeAPI.h"
#include "Modules/Extensions/TweenUseCases.h"

namespace Game::Gameplay {

using Corvel::Objects::LifeAPI;
using Callback = Engine::Action<>;

void PlayerDeathBehaviour::Init(Corvel::Entities::IEntity& entity)
{
    _entity = &entity;
    // An entity may lack either event; the member then stays null and that reaction is left out.
    if (LifeAPI::TryGetDeathAction(entity, _deathAction) && _deathAction)
        _deathAction->Subscribe(Callback::Bind<&PlayerDeathBehaviour::OnDeathAction>(this));
    if (LifeAPI::TryGetReviveAction(entity, _reviveAction) && _reviveAction)
        _reviveAction->Subscribe(Callback::Bind<&PlayerDeathBehaviour::OnReviveAction>(this));
}

void PlayerDeathBehaviour::Dispose(Corvel::Entities::IEntity&)
{
    if (_deathAction) _deathAction->Unsubscribe(Callback::Bind<&PlayerDeathBehaviour::OnDeathAction>(this));
    if (_reviveAction) _reviveAction->Unsubscribe(Callback::Bind<&PlayerDeathBehaviour::OnReviveAction>(this));
    _deathAction.reset();
    _reviveAction.reset();
    // The timer's callback points at this object, so it must not remain pending after disposal.
    _timer.Kill();
}

void PlayerDeathBehaviour::OnDeathAction()
{
    SetCameraActive(true);
    // A repeated death request restarts the delay, so only the latest timer can complete.
    _timer.Kill();
    _timer = Modules::Extensions::TweenUseCases::Timer(_deathEventDelay)
                 .OnComplete(Callback::Bind<&PlayerDeathBehaviour::RaiseDelayedDeath>(this));
}

void PlayerDeathBehaviour::OnReviveAction() { SetCameraActive(false); }

void PlayerDeathBehaviour::SetCameraActive(bool active) const
{
    // Holding the pointer does not prove the engine object still exists, hence the additional
    // check.
    if (auto camera = _deathCamera.lock(); Engine::IsAlive(camera)) camera->SetActive(active);
}

void PlayerDeathBehaviour::Register(Engine::TypeBuilder<PlayerDeathBehaviour> type)
{
    type.Field("deathCamera", &PlayerDeathBehaviour::_deathCamera).Field("deathEventDelay", &PlayerDeathBehaviour::_deathEventDelay);
}

static const Engine::TypeRegistration<PlayerDeathBehaviour> s_type{"Game::Gameplay::PlayerDeathBehaviour"};

} // namespace Game::Gameplay
