#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game::Gameplay {

// A line object stretched between two points along its local z, stopping short of the origin.
// Data: "line", "originOffset".
class t_Line : public Engine::Component {
public:
    void DrawLine(Engine::Vector3 origin, Engine::Vector3 end);

    void SetLine(const std::shared_ptr<Engine::Transform>& line) { _line = line; }
    void SetOriginOffset(float offset) noexcept { _originOffset = offset; }

    static void Register(Engine::TypeBuilder<t_Line> type);

private:
    std::weak_ptr<Engine::Transform> _line;
    float _originOffset = 0.0f;
};

} // namespace Game::Gameplay
