#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/VirtualCamera.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/ArtTools/FixedTouchField.h"

// A debug camera flown by the "FreeCamMovement" action and turned by dragging the touch field,
// with buttons and sliders for the move plane, time scale, speed and camera shake. While input is
// locked only the lock button and opening work.
class FreeCam : public Engine::Component {
public:
    // Buttons and sliders (bound in scene data).
    void OpenFreeCam();
    void ExitFreeCam();
    void SwitchLockInput();
    void SwitchMovePlane();
    void ResetRotation();
    void ChangeTimeScale(float value);
    void ChangeMoveSpeed(float value);
    void ChangeCameraShaking(float value);

    bool MoveXY() const noexcept { return _moveXY; }
    bool LockInput() const noexcept { return _lockInput; }
    float MoveSpeed() const noexcept { return _moveSpeed; }
    Engine::Vector2 CurrentCameraRotation() const noexcept { return _currentCameraRotation; }

    static void Register(Engine::TypeBuilder<FreeCam> type);

protected:
    void Start() override;
    void Update() override;

private:
    void Move(Engine::Vector2 input);
    static void ShowValue(const std::weak_ptr<Engine::UI::Text>& label, float value);

    std::weak_ptr<Engine::Transform> _cameraTransform;
    std::weak_ptr<Engine::Rendering::VirtualCamera> _virtualCamera;
    std::shared_ptr<Engine::Input::InputActionAsset> _actions;
    std::weak_ptr<Engine::UI::Text> _lockButtonText;
    std::weak_ptr<Engine::UI::Text> _moveModeText;
    std::weak_ptr<Engine::GameObject> _ui;
    std::weak_ptr<FixedTouchField> _touchField;
    float _lookSensivity = 10.0f;
    float _maxY = 80.0f;
    float _minY = -80.0f;
    Engine::Vector2 _currentCameraRotation = Engine::Vector2::Zero(); // x yaw, y pitch (degrees)
    float _moveSpeed = 5.0f;
    std::shared_ptr<Engine::Input::InputAction> _movement;
    bool _moveXY = true;
    std::weak_ptr<Engine::UI::Text> _timeScaleText;
    std::weak_ptr<Engine::UI::Slider> _timeScaleSlider;
    std::weak_ptr<Engine::UI::Text> _moveSpeedText;
    std::weak_ptr<Engine::UI::Slider> _moveSpeedSlider;
    std::weak_ptr<Engine::UI::Text> _cameraShakingText;
    std::weak_ptr<Engine::UI::Slider> _cameraShakingSlider;
    bool _lockInput = false;
};
