#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/Routine.h"

namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Core {

// Jumps of the enemies: frame-stepped straight and parabolic moves with the agent switched off,
// parabola clearance tests and the choice of a landing point on the navigation mesh.
class JumpUseCases final {
public:
    JumpUseCases() = delete;

    static constexpr float JUMP_SAMPLE_DISTANCE = 0.5f;
    static constexpr float SURFACE_SEARCH_RADIUS = 10.0f;
    static constexpr int SURFACE_COLLIDERS_COUNT = 20;

    // Moves the body from its position to the destination (plus the base offset) over `duration`,
    // then stands it on the destination itself, switches the agent on and runs the completion.
    static Engine::Routine LinearMove(std::shared_ptr<Engine::Nav::NavMeshAgent> agent, Engine::Vector3 destination,
                                      float duration, Engine::Action<> onComplete);
    // Moves the body along a parabola of `height` to the destination (plus the base offset) over
    // `duration`; the step after the last one below the end switches the agent on and completes.
    static Engine::Routine ParabolaJump(std::shared_ptr<Engine::Nav::NavMeshAgent> agent, Engine::Vector3 destination,
                                        float height, float duration, Engine::Action<> onComplete);

    // height * 4 * (t - t²)
    static float GetParabolaYOffset(float t, float height);
    // The point at t between start and end, lifted by the parabola offset (the lerp clamps t).
    static Engine::Vector3 GetParabolaPoint(Engine::Vector3 start, Engine::Vector3 end, float height, float t);

    // No sphere of `checkRadius` at the resolution + 1 points of the parabola overlaps the mask;
    // true for a negative resolution; a resolution of 0 checks the two ends.
    static bool IsParabolaPathClear(Engine::Vector3 start, Engine::Vector3 end, float height, int resolution,
                                    float checkRadius, int obstacleMask);
    // No sphere cast along the resolution segments of the parabola, raised by verticalOffset, hits
    // the mask; true for a resolution of 0 or less.
    static bool IsParabolaPathClearWithOffset(Engine::Vector3 start, Engine::Vector3 end, float height, int resolution,
                                              float castRadius, float verticalOffset, int obstacleMask);
    // The mesh point within 0.5 of the target, else the nearest mesh edge point next to the surfaces
    // within 10 of it (the origin included); false (and the zero vector) when none is found.
    static bool TryGetJumpPosition(Engine::Vector3 targetPosition, int areaMask, Engine::Vector3& jumpPosition);
};

} // namespace Game::Core
