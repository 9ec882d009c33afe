#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"

namespace Game::Meta {

// Keeps its object above the player (the scene's player entity), by _offset.
class PlayerFollowComponent : public Engine::Component {
public:
    static void Register(Engine::TypeBuilder<PlayerFollowComponent> type);

protected:
    void Update() override;

private:
    Engine::Vector3 _offset{0.0f, 1.0f, 0.0f};
    std::weak_ptr<Engine::Transform> _target;
};

} // namespace Game::Meta
