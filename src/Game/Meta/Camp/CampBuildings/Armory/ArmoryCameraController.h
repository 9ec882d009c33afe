#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Game/Gameplay/GunModel/GunModelPoint.h"

namespace Game::Gameplay {
class GunPartModel;
}

namespace Game::Meta {

// The armory's close-up camera: frames the whole preview gun or one detail and glides there.
class ArmoryCameraController : public Engine::Component {
public:
    Engine::Vector3 Target() const noexcept { return _target; }

    // The whole gun, from the gun model's points mirrored on x about the weapon.
    void SetPoints(const std::map<int, Gameplay::GunModelPoint>& gunModelPoints);
    // One detail: each part model's position and its dependent points.
    void SetPoints(const std::vector<std::shared_ptr<Gameplay::GunPartModel>>& partModels);
    // Frames at least one point; none leaves the target.
    void SetPoints(const std::vector<Engine::Vector3>& points, float minDistance, bool useMinX);

    void SetParts(const std::shared_ptr<Engine::Transform>& camera, const std::shared_ptr<Engine::Transform>& weapon) {
        _camera = camera;
        _weapon = weapon;
    }

    static void Register(Engine::TypeBuilder<ArmoryCameraController> type);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Vector3 WeaponPosition() const;

    std::weak_ptr<Engine::Transform> _camera;
    std::weak_ptr<Engine::Transform> _weapon;
    float _followSpeed = 2.0f;
    float _distance = 1.2f;
    float _minDistance = -0.7f;
    float _minDistanceToDetail = -0.4f;
    float _offsetX = -0.3f;
    float _offsetY = 0.2f;
    float _minX = 0.3f;
    Engine::Vector3 _target;
    Engine::Vector3 _leftDebug, _rightDebug, _upDebug, _downDebug;
    std::vector<Engine::Vector3> _pointsDebug;
};

} // namespace Game::Meta
