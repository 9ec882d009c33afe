/*
 * Keeps a door's state and the side the player stands on. Entering the zone looks up the main
 * camera, and while the player stays inside, Update compares its x with the door's to place the
 * button and remember the side. Activate picks the target angle from that side and starts Move,
 * which locks the button until the swing is over.
 */
#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Gameplay/InteractiveObjects/ITouchButton.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"

// A hinged door that swings away from the player when its touch button is pressed; the button
// follows the player to his side of the door while he is in the door's zone.
class Door : public IInteractiveZone {
public:
    // The button group's local z on the player's side.
    static constexpr float BUTTON_OFFSET_Z = 0.6f;

    void Initialize() override;
    void InteractiveZone_OnEnter() override;
    // The button and the remembered side stay as they last were.
    void InteractiveZone_OnExit() override { _playerInZone = false; }

    void SetButtonPosition();
    void Activate();

    bool IsOpen() const noexcept { return _doorOpen; }
    bool IsMoving() const noexcept { return _doorInProgress; }
    bool IsPlayerOnTheRight() const noexcept { return _playerOnTheRight; }
    void SetParts(const std::shared_ptr<Engine::Transform>& buttonGroup, const std::shared_ptr<ITouchButton>& touchButton,
                  const std::shared_ptr<Engine::Transform>& door, const std::shared_ptr<Engine::Physics::Collider>& collider) {
        _buttonGroup = buttonGroup;
        _touchButton = touchButton;
        _door = door;
        _doorCollider = collider;
    }
    void SetAngles(float left, float right) {
        _leftAngleY = left;
        _rightAngleY = right;
    }
    void SetTimes(float open, float close) {
        _openTime = open;
        _closeTime = close;
    }
    void SetCheckPositionX(bool check) { _checkPositionX = check; }

    static void Register(Engine::TypeBuilder<Door> type);

protected:
    void Update() override;

private:
    // Expects no other move to be running; Activate checks that before starting one.
    Engine::Routine Move(float targetAngle, float duration);

    std::weak_ptr<Engine::Transform> _buttonGroup;
    std::weak_ptr<ITouchButton> _touchButton;
    std::weak_ptr<Engine::Transform> _door;
    std::weak_ptr<Engine::Physics::Collider> _doorCollider;
    float _leftAngleY = 0.0f;
    float _rightAngleY = 0.0f;
    float _openTime = 0.0f;
    float _closeTime = 0.0f;
    // When false, the side is never worked out and stays at its initial left, so the door always
    // opens to _rightAngleY.
    bool _checkPositionX = true;
    std::weak_ptr<Engine::Transform> _cameraTransform;
    bool _playerInZone = false;
    bool _playerOnTheRight = false;
    bool _doorOpen = false;
    bool _doorInProgress = false;
    // Local position of the button group, read in Initialize; only z changes afterwards.
    Engine::Vector3 _buttonPosition{};
    // The two ends of the current swing, fixed when it starts.
    Engine::Quaternion _currentDoorRotation = Engine::Quaternion::Identity();
    Engine::Quaternion _targetDoorRotation = Engine::Quaternion::Identity();
};
