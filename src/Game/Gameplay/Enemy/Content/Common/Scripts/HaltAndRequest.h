#pragma once

#include <memory>
#include <string_view>

#include "Engine/Core/Transform.h"
#include "Engine/Nav/NavMeshAgent.h"
#include "Game/Codegen/AIAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Utils/P.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Extensions/Entity/BehaviourTree/EntityBehaviourNode.h"

namespace Game::Gameplay {

// The attack nodes that stand to attack: the agent (when on) halts where the enemy is; when the gate
// holds, the log line and the request, SUCCESS; FAILURE when the gate does not hold or a value is
// missing.
inline Corvel::Extensions::EntityBehaviourNode::State HaltAndRequest(
    Corvel::Entities::IEntity& source, const std::shared_ptr<Corvel::Elements::AndExpression<>>& gate,
    const std::shared_ptr<Corvel::Elements::IEvent<>>& request, std::string_view logText) {
    using State = Corvel::Extensions::EntityBehaviourNode::State;
    auto agent = Corvel::Objects::AIAPI::GetNavMeshAgent(source);
    auto transform = Corvel::Objects::CoreAPI::GetTransform(source);
    if (!gate || !request || !agent || !transform) return State::FAILURE;
    if (agent->Enabled()) agent->SetDestination(transform->Position());
    if (!gate->Value()) return State::FAILURE;
    P::Log(logText);
    request->Invoke();
    return State::SUCCESS;
}

} // namespace Game::Gameplay
