#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Nav/NavMeshAgent.h"

namespace Game::Gameplay {

// Editor tool: SetPosition moves the debug point to where an agent would land jumping to the jump
// point; nothing moves when there is no such place. Data: "jumpPoint", "debugPoint", "agent".
class JumpFollowDebug final : public Engine::Component {
public:
    void SetPosition();

    static void Register(Engine::TypeBuilder<JumpFollowDebug> type) {
        type.Field("jumpPoint", &JumpFollowDebug::_jumpPoint)
            .Field("debugPoint", &JumpFollowDebug::_debugPoint)
            .Field("agent", &JumpFollowDebug::_agent);
    }

    std::weak_ptr<Engine::Transform> _jumpPoint;
    std::weak_ptr<Engine::Transform> _debugPoint;
    std::weak_ptr<Engine::Nav::NavMeshAgent> _agent;
};

} // namespace Game::Gameplay
