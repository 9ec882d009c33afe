/*
 * Polls the gun's rotation and the aim input every frame until both meet their limits while a tip
 * has been shown, then finishes the tips and stops checking. Nothing is subscribed, so there is
 * nothing to release on destruction.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Meta {

// Finishes its tips once the gun is aimed into the taught range with the aim input held.
class TutorialCheckJoystickRotation : public Engine::Component {
public:
    bool IsComplete() const noexcept { return _isComplete; }

    // May be called at any time, since Update reads the targets each frame, but it does not
    // restart a check that is already complete.
    void SetTargets(std::vector<std::weak_ptr<StartTutorialTip>> tips, const std::shared_ptr<Engine::Transform>& gunAim,
                    const std::shared_ptr<Game::Core::PlayerInputManager>& input, float minRotation, float maxRotation, float minMagnitude) {
        _tutorialTips = std::move(tips);
        _gunAim = gunAim;
        _playerInputManager = input;
        _minTargetRotation = minRotation;
        _maxTargetRotation = maxRotation;
        _minMagnitude = minMagnitude;
    }

    static void Register(Engine::TypeBuilder<TutorialCheckJoystickRotation> type);

protected:
    void Update() override;

private:
    std::vector<std::weak_ptr<StartTutorialTip>> _tutorialTips;
    std::weak_ptr<Engine::Transform> _gunAim;
    std::weak_ptr<Game::Core::PlayerInputManager> _playerInputManager;
    // Both limits are inclusive and compared with the absolute z component of the rotation
    // quaternion, not with degrees.
    float _minTargetRotation = 0.0f;
    float _maxTargetRotation = 1.0f;
    float _minMagnitude = 0.5f;
    bool _isComplete = false;
};

} // namespace Game::Meta
