#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Game::Core::Player {

// Places its object at the follow point's position every frame. Data: "followPoint".
class FollowerComponent : public Engine::Component {
public:
    void SetFollowPoint(const std::shared_ptr<Engine::Transform>& point) { _followPoint = point; }

    static void Register(Engine::TypeBuilder<FollowerComponent> type);

protected:
    void Update() override;

private:
    std::weak_ptr<Engine::Transform> _followPoint;
};

} // namespace Game::Core::Player
