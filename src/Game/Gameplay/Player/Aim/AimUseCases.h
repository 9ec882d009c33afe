#pragma once

#include <span>

#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/RaycastHit.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine {
class Transform;
}
namespace Engine::Rendering {
class Camera;
}
namespace Modules::BaseUI {
class BaseUIView;
}

namespace Game::Gameplay {

class t_Line;

// Where the hero's gun points: a thin box swept along the barrel, set square to the camera's line
// of sight, finds the aim target; the aim line and the gun's turn toward a direction.
class AimUseCases {
public:
    AimUseCases() = delete;

    // Half the depth of the sweep box.
    static constexpr float AIM_DEPTH = 3.5f;
    // Most hits one sweep looks at.
    static constexpr int MAX_HITS = 32;

    // Writes HasAimTarget and, on a hit, TargetPosition (kept when nothing is hit).
    static void SetupAimTarget(Corvel::Entities::IEntity& hero, const Engine::Rendering::Camera& camera,
                               const Engine::Transform& aimPoint, float maxDistance, Engine::LayerMask layerMask);
    // The sweep's hits in the physics engine's order, at most results.size(); returns their count.
    static int GetAllHits(Engine::Vector3 cameraPosition, Engine::Vector3 originPoint, const Engine::Transform& aimPoint,
                          float maxDistance, Engine::LayerMask layerMask, std::span<Engine::Physics::RaycastHit> results);
    // The hit whose screen point is closest to the aim point's (the first of equals); false and an
    // empty record when nothing is hit.
    static bool TryGetNearestHit(const Engine::Rendering::Camera& camera, Engine::Vector3 originPoint,
                                 const Engine::Transform& aimPoint, float maxDistance, Engine::LayerMask layerMask,
                                 Engine::Physics::RaycastHit& nearestHit);
    // Moves the marker to the target's screen point and shows it, or hides it.
    static void RenderAim(const Corvel::Entities::IEntity& player, Modules::BaseUI::BaseUIView& aimImage);
    // Hidden while not aiming and when the end is just past the muzzle; stretched to the target, else
    // to what the barrel's ray meets.
    static void RenderAimLine(const Corvel::Entities::IEntity& player, t_Line& line);
    // One frame's turn of the gun aim toward the direction, facing sign included.
    static Engine::Quaternion GetRotation(const Engine::Transform& gunAim, Engine::Vector3 rotateDirection, float rotationRate);
    // One frame's turn back to no rotation.
    static Engine::Quaternion GetDefaultRotation(const Engine::Transform& gunAim, float rotationRate);
};

} // namespace Game::Gameplay
