#pragma once

#include <cstddef>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine::Rendering {

// Draws the trail a moving object leaves: while enabled and emitting, each late update adds the
// object's position once it has moved MinVertexDistance from the last point, and points older
// than Time() seconds (game time) fall off. Holds at most MAX_POINTS points.
class TrailRenderer : public Renderer {
public:
    static constexpr std::size_t MAX_POINTS = 256;

    float Time() const noexcept { return _time; }
    void SetTime(float seconds) noexcept { _time = seconds; }
    float MinVertexDistance() const noexcept { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) noexcept { _minVertexDistance = distance; }
    bool Emitting() const noexcept { return _emitting; }
    void SetEmitting(bool emitting) noexcept { _emitting = emitting; }

    int PositionCount() const noexcept { return static_cast<int>(_points.size()); }
    // Checked: an index outside 0..PositionCount()-1 throws ArgumentOutOfRangeException.
    Engine::Vector3 GetPosition(int index) const;
    // Removes every point (no streak from where the object was before).
    void Clear() noexcept { _points.clear(); }

    static void Register(Engine::TypeBuilder<TrailRenderer> type);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Point {
        Engine::Vector3 position;
        float birth = 0.0f;
    };

    float _time = 5.0f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    std::vector<Point> _points;
};

} // namespace Engine::Rendering
