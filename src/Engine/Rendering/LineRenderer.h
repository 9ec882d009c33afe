#pragma once

#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine::Rendering {

// Draws a line through a list of points (world space, or local to the object).
class LineRenderer : public Renderer {
public:
    int PositionCount() const noexcept { return static_cast<int>(_positions.size()); }
    // New points are zero; a negative count throws ArgumentOutOfRangeException.
    void SetPositionCount(int count);
    // Checked: an index outside 0..PositionCount()-1 throws ArgumentOutOfRangeException.
    Engine::Vector3 GetPosition(int index) const;
    void SetPosition(int index, Engine::Vector3 position);
    const std::vector<Engine::Vector3>& Positions() const noexcept { return _positions; }
    void SetPositions(const std::vector<Engine::Vector3>& positions) { _positions = positions; }

    float StartWidth() const noexcept { return _startWidth; }
    void SetStartWidth(float width) noexcept { _startWidth = width; }
    float EndWidth() const noexcept { return _endWidth; }
    void SetEndWidth(float width) noexcept { _endWidth = width; }
    bool UseWorldSpace() const noexcept { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) noexcept { _useWorldSpace = world; }

    static void Register(Engine::TypeBuilder<LineRenderer> type);

private:
    std::vector<Engine::Vector3> _positions;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    bool _useWorldSpace = true;
};

} // namespace Engine::Rendering
