#pragma once

#include <string_view>

#include "Engine/Core/Delegate.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/Routine.h"

namespace Engine::Nav {
class NavMeshAgent;
}

namespace Game::Core {

// Navigation-mesh arithmetic of the enemies: area masks, reachability, where a path leaves an area,
// and a gravity fall that hands the body back to its agent.
class NavMeshUseCases final {
public:
    NavMeshUseCases() = delete;

    static constexpr float AREA_SAMPLE_DISTANCE = 0.1f;
    static constexpr float GROUND_RAY_LENGTH = 0.2f;
    // Seconds after which a gravity fall gives up, and how far it looks for a mesh point then.
    static constexpr float FALL_TIME_OUT = 3.0f;
    static constexpr float FALL_RECOVERY_RADIUS = 10.0f;

    // 1 << (area index & 31); an unknown name gives 0 (no area) and logs an error naming it.
    static int GetAreaMask(std::string_view areaName);
    // -1 stays -1 (every area); otherwise 1 << (index & 31).
    static int GetAreaMask(int areaIndex);

    // A path between the points on the mask exists and reaches the target.
    static bool IsPointReachable(Engine::Vector3 source, Engine::Vector3 target, int areaMask);
    // Where the walkable path from source to target leaves the area, starting from the ground below
    // the source on the surface mask; logs "Didn't find raycast position" without ground.
    static bool GetGroundClosetPointInDifferentBorders(Engine::Vector3 source, Engine::Vector3 target, int areaIndex,
                                                       Engine::Vector3& point, int surfaceMask);
    // Where the walkable path from source to target leaves the area (point stays the target when not).
    static bool GetClosetPointInDifferentBorders(Engine::Vector3 source, Engine::Vector3 target, int areaIndex,
                                                 Engine::Vector3& point);
    static bool IsPointInArea(Engine::Vector3 position, int areaIndex);
    static bool IsPointInAreaMask(Engine::Vector3 position, int areaMask);

    // Frame-stepped: the agent off, the body falls with `gravity` while following the agent's next
    // position, until it stands on ground within the stopping distance of the destination; then the
    // agent is on again, heads for the destination, and the completion runs. After FALL_TIME_OUT s
    // the body is placed on the nearest mesh point instead, the agent on and the completion run.
    static Engine::Routine MoveWithGravityRoutine(std::shared_ptr<Engine::Nav::NavMeshAgent> agent,
                                                  Engine::Vector3 destination, Engine::Action<> onComplete, float gravity);
    static void StopOnPoint(Engine::Nav::NavMeshAgent& agent, Engine::Vector3 position);
};

} // namespace Game::Core
