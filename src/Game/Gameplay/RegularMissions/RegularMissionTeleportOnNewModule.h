#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"

namespace Game::Gameplay {

// Two frames after its module starts, moves the active hero to the teleport point and the follow
// camera just behind and above it.
class RegularMissionTeleportOnNewModule : public Engine::Component {
public:
    void SetTeleportPoint(const std::shared_ptr<Engine::Transform>& point) { _teleportPoint = point; }

    static void Register(Engine::TypeBuilder<RegularMissionTeleportOnNewModule> type);

protected:
    void Start() override;

private:
    Engine::Routine Teleport();

    std::weak_ptr<Engine::Transform> _teleportPoint;
};

} // namespace Game::Gameplay
