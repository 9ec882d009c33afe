#pragma once

#include <array>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/RaycastHit.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"

namespace Engine::Rendering {
class VirtualCamera;
} // namespace Engine::Rendering

namespace Engine::UI {
class Slider;
class Text;
} // namespace Engine::UI

// The follow camera of the gameplay scene (context key 8). It looks at the sensor (the active
// hero's gun aim) from lower z, probes the room around it with rays each frame, fits the room to
// the screen within its distance limits, leads ahead in the facing direction, passes through
// doorways of the near wall and eases the near clip plane past a near wall that would hide the
// hero. Without a sensor it does nothing.
class SmoothCameraController : public Engine::Component {
public:
    // The most rays one frame casts (one of them collects every hit).
    static constexpr int MAX_RAYS_PER_FRAME = 15;

    // Follows the target from now on; the interactive controller on this object takes the same
    // sensor; the borders are reset and the aiming flag and sideways velocity are taken from the
    // current player (gameplay context key 1).
    void Construct(const std::shared_ptr<Engine::Transform>& target);
    // The camera and both smoothed positions jump to the position; the borders are reset.
    virtual void TeleportCamera(Engine::Vector3 position);
    // The tuning slider's handler: the slider's value becomes the maximum distance (the derived
    // maximum height and width stay as they were) and the label shows it to one decimal.
    void ChangeCameraDistance();

    std::shared_ptr<Engine::Transform> SensorObject() const { return _sensorObject.lock(); }
    bool InDoorway() const noexcept { return _cameraInFrontDoor; }
    Engine::Vector3 FrontDoorPosition() const noexcept { return _frontDoorPosition; }
    float CameraDistanceZ() const noexcept { return _cameraDistanceZ; }
    float MaxCameraDistanceZ() const noexcept { return _maxCameraDistanceZ; }
    // The point the last frame looked at (door, or the lead ahead of the hero).
    Engine::Vector3 LookPoint() const noexcept { return _lookPoint; }
    Engine::Vector3 CameraPosition() const noexcept { return _cameraPosition; }
    Engine::Vector3 SmoothPosition() const noexcept { return _smoothPosition; }
    float CurrentCameraSmooth() const noexcept { return _currentCameraSmooth; }
    float CurrentBordersSmooth() const noexcept { return _currentBordersSmooth; }
    float UpBorder() const noexcept { return _upBorder; }
    float DownBorder() const noexcept { return _downBorder; }
    float LeftBorder() const noexcept { return _leftBorder; }
    float RightBorder() const noexcept { return _rightBorder; }
    float DistanceByHeightConst() const noexcept { return _distanceByHeight_Const; }
    float DistanceByWidthConst() const noexcept { return _distanceByWidth_Const; }
    // Rays cast by the last frame's update.
    int RayCount() const noexcept { return _rayCount; }

    // Wiring for rigs built in code.
    void SetSensorLayerMask(Engine::LayerMask mask) noexcept { _sensorLayerMask = mask; }
    void SetCameraTransform(const std::shared_ptr<Engine::Transform>& transform) { _cameraTransform = transform; }
    void SetCamera(const std::shared_ptr<Engine::Rendering::VirtualCamera>& camera) { _camera = camera; }
    void SetBordersSmooth(float rate) noexcept { _bordersSmooth = rate; }
    void SetCameraDistanceSlider(const std::shared_ptr<Engine::UI::Slider>& slider, const std::shared_ptr<Engine::UI::Text>& label) {
        _cameraDistance_Slider = slider;
        _cameraDistance_Text = label;
    }

    static void Register(Engine::TypeBuilder<SmoothCameraController> type);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void InitBorders();
    std::shared_ptr<Engine::Transform> CameraTransform() const;
    Engine::Vector3 Hit(Engine::Vector3 origin, Engine::Vector3 direction, float reach);
    Engine::Vector3 TwoRayProbe(Engine::Vector3 origin, Engine::Vector3 direction, float reach);
    Engine::Vector3 LookAheadPoint(const Engine::Transform& sensor, Engine::Vector3 p);
    bool FindDoorway(Engine::Vector3 p);
    void LeaveDoorway();
    void UpdateBordersAndTarget(Engine::Vector3 o, Engine::Vector3 p, float backZ, float dt);
    void UpdateNearPlane(Engine::Vector3 p, float backZ, float cameraZ, float dt);

    std::weak_ptr<Engine::Transform> _sensorObject;
    Engine::LayerMask _sensorLayerMask;
    float _sensorRadius = 10.0f;
    float _sensorOrigin_OffsetY = -0.5f;
    std::weak_ptr<Engine::Transform> _cameraTransform; // unwired: this object's transform
    std::weak_ptr<Engine::Rendering::VirtualCamera> _camera;
    float _cameraSmooth = 2.0f;
    float _cameraSmooth_InDoorway = 3.0f;
    float _bordersSmooth = 0.0f;
    float _bordersSmooth_InDoorway = 5.0f;
    float _maxCameraAimDistanceCoefficient = 1.14f;
    float _minMovementAimDistanceCoefficient = 0.14f;
    float _movementAimDistanceCoefficient = 0.14f;
    float _minCameraDistanceZ = 1.0f;
    float _maxCameraDistanceZ = 3.5f;
    float _frontDoorwayCheckDistance = 2.0f;
    std::weak_ptr<Engine::UI::Slider> _cameraDistance_Slider;
    std::weak_ptr<Engine::UI::Text> _cameraDistance_Text;

    float _aspectRatio = 2.0f;
    float _distanceByHeight_Const = 0.0f;
    float _maxHeight_Const = 0.0f;
    float _distanceByWidth_Const = 0.0f;
    float _maxWidth_Const = 0.0f;
    float _upBorder = 0.0f;
    float _downBorder = 0.0f;
    float _leftBorder = 0.0f;
    float _rightBorder = 0.0f;
    float _cameraDistanceZ = 0.0f;
    Engine::Vector3 _lookPoint;
    Engine::Vector3 _cameraPosition;
    Engine::Vector3 _smoothPosition;
    float _currentCameraSmooth = 0.0f;
    float _currentBordersSmooth = 0.0f;
    bool _cameraInFrontDoor = false;
    Engine::Vector3 _frontDoorPosition;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isAiming;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _moveDirection;

    int _rayCount = 0;
    std::array<Engine::Physics::RaycastHit, 2> _allHits{};
};
