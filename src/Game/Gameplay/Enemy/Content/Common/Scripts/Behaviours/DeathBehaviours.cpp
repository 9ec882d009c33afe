/*
 * Keeps the navigation agent's enabled state opposite to IsDead, and registers the two death
 * behaviours under their names.
 */
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/DeadAgentBehaviour.h"
#include "Game/Gameplay/Enemy/Content/Common/Scripts/Behaviours/DestroyAfterDeathBehaviour.h"

namespace Game::Gameplay {

void DeadAgentBehaviour::Init(Corvel::Entities::IEntity& entity) {
    // Held weakly, so the behaviour doesn't keep the agent alive; a change after the agent is gone
    // does nothing.
    _agent = Corvel::Objects::AIAPI::GetNavMeshAgent(entity);
    _onDeadChanged = Engine::Subscription::To(Corvel::Objects::LifeAPI::GetIsDead(entity), Engine::Action<bool>::Bind<&DeadAgentBehaviour::OnDeadChanged>(this));
}

void DeadAgentBehaviour::OnDeadChanged(bool isDead) {
    // IsDead turning true passes false here and so disables the agent; turning false again passes
    // true.
    if (auto agent = _agent.lock()) agent->SetEnabled(!isDead);
}

static const Engine::TypeRegistration<DeadAgentBehaviour> s_deadAgentType{"Game::Gameplay::DeadAgentBehaviour"};
static const Engine::TypeRegistration<DestroyAfterDeathBehaviour> s_destroyAfterDeathType{
    "Game::Gameplay::DestroyAfterDeathBehaviour"};

} // namespace Game::Gameplay
