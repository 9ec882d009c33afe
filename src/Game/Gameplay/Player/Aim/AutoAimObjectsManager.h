#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

// The scene's auto-aim targets: points registered by enemies and explosives, searched for the
// nearest one the gun can reach. The list keeps registration order and holds references only.
class AutoAimObjectsManager : public virtual Engine::Object {
public:
    static constexpr float AIM_DEPTH = 3.3f;
    static constexpr float DEFAULT_AIM_DISTANCE = 7.5f;

    AutoAimObjectsManager() = default;
    AutoAimObjectsManager(Engine::LayerMask checkMainWallsLayerMask, float aimDistance = DEFAULT_AIM_DISTANCE)
        : _checkMainWalls_LayerMask(checkMainWallsLayerMask), _aimDistance(aimDistance) {}

    // No test for duplicates or null.
    void AddAutoAimObjects(const std::shared_ptr<Engine::Transform>& autoAimObject);
    // Removes the first occurrence; an absent one is ignored.
    void RemoveAutoAimObjects(const std::shared_ptr<Engine::Transform>& autoAimObject);

    // The nearest active target within AIM_DEPTH in z and the aim distance in x with no main wall
    // between it and the gun; the zero vector when there is none.
    Engine::Vector3 GetNearestTargetPosition(Engine::Vector3 gunAimPosition) const;
    // The unit direction from the gun to that target between their screen points (z is the depth
    // difference); the zero vector when there is no target or no main camera.
    Engine::Vector3 GetRotationToNearestTarget(Engine::Vector3 gunAimPosition) const;

    std::size_t Count() const noexcept { return _autoAimObjects.size(); }
    float AimDistance() const noexcept { return _aimDistance; }

    static void Register(Engine::TypeBuilder<AutoAimObjectsManager> type);

private:
    Engine::LayerMask _checkMainWalls_LayerMask;
    std::vector<std::weak_ptr<Engine::Transform>> _autoAimObjects;
    float _aimDistance = DEFAULT_AIM_DISTANCE;
};
