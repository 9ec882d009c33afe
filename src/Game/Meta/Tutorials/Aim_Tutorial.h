/*
 * Declares the aiming lesson's component, its tuning values and its state. The state moves one
 * way: SetCanShoot opens the shot, the shot sets _isShoot, and _changeTime stays true until the
 * slow motion has run out. Scene objects are mostly held weakly and checked at each use, so a
 * destroyed one just drops its part of the effect.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/Player/Aim/t_Line.h"
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Meta {

// The level's aiming lesson: the player aims its own gun within a window and fires one shot,
// which plays in slow motion. ShowUI, SetCanShoot and EnablePlayerControl are bound in the scene.
class Aim_Tutorial : public Engine::Component, public virtual Modules::Gameplay::IGameStartListener {
public:
    static constexpr float RAY_LENGTH = 10.0f;
    static constexpr float SHOT_TIME_SCALE = 0.1f;
    // The normal fixed step times SHOT_TIME_SCALE (0.02 * 0.1), which keeps physics at 50 steps
    // per real second during the slow motion. Change the three values together.
    static constexpr float SHOT_FIXED_STEP = 0.002f;
    static constexpr float NORMAL_FIXED_STEP = 0.02f;
    static constexpr float RETURN_ANGLE = 20.0f;

    void OnStartGame() override;
    void DisablePlayerControl();
    void EnablePlayerControl();
    void ShowUI();
    void HideUI();
    // Has no effect once the shot is fired, because Update returns on _isShoot before it looks at
    // this flag.
    void SetCanShoot(bool canShoot) noexcept { _canShoot = canShoot; }

    bool IsShoot() const noexcept { return _isShoot; }
    bool ChangesTime() const noexcept { return _changeTime; }
    // Runs from -2 to 1 and stands still before the shot; values up to 0.1 are the part at
    // constant slow speed.
    float SlowMotionTime() const noexcept { return _time; }
    // Where the direction is kept inside the aim limits.
    Engine::Vector2 LimitDirection(Engine::Vector2 direction) const;

    struct Parts {
        std::shared_ptr<Core::PlayerInputManager> PlayerInputManager;
        std::shared_ptr<StartTutorialTip> AimingTip, AutoAimingTip;
        std::vector<std::weak_ptr<StartTutorialTip>> TutorialTips;
        std::shared_ptr<Engine::Transform> GunAim;
        std::shared_ptr<Gameplay::t_Line> LineRenderer;
        std::shared_ptr<Engine::Rendering::Renderer> LineSprite;
        std::shared_ptr<Engine::Transform> ShootAnimation;
    };
    void Wire(const Parts& parts);
    // The x and y limits bound the components of the aim direction, while the target limits are
    // compared with the absolute z of the gun's quaternion. None of them are angles.
    void SetLimits(float minX, float maxX, float minY, float maxY, float minTarget, float maxTarget, float rotationRate) {
        _minRotationX = minX;
        _maxRotationX = maxX;
        _minRotationY = minY;
        _maxRotationY = maxY;
        _minTargetRotation = minTarget;
        _maxTargetRotation = maxTarget;
        _rotationRate = rotationRate;
    }
    void SetAimLayerMask(Engine::LayerMask mask) noexcept { _aimLayerMask = mask; }
    Engine::UI::UIEvent<>& OnShootEvent() noexcept { return _onShootEvent; }

    static void Register(Engine::TypeBuilder<Aim_Tutorial> type);

protected:
    void Update() override;

private:
    void ChangeTimeStep();
    void Aim();
    void TryShoot();
    void Shoot();
    void SetLineVisible(bool visible);
    std::shared_ptr<Corvel::Entities::IEntity> Player() const;

    std::weak_ptr<Core::PlayerInputManager> _playerInputManager;
    std::weak_ptr<StartTutorialTip> _0_Aiming_TutorialTip;
    std::weak_ptr<StartTutorialTip> _0_AutoAiming_TutorialTip;
    std::vector<std::weak_ptr<StartTutorialTip>> _tutorialTips;
    std::weak_ptr<Engine::Transform> _gunAim;
    std::weak_ptr<Gameplay::t_Line> _lineRenderer;
    float _rotationRate = 1.0f;
    Engine::LayerMask _aimLayerMask;
    float _minRotationX = 0.0f;
    float _maxRotationX = 0.0f;
    float _minRotationY = 0.0f;
    float _maxRotationY = 0.0f;
    float _minTargetRotation = 0.0f;
    float _maxTargetRotation = 0.0f;
    std::weak_ptr<Engine::Rendering::Renderer> _lineSprite;
    std::weak_ptr<Engine::Transform> _shootAnimation;
    Engine::UI::UIEvent<> _onShootEvent;

    // The scene's, read at game start.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _player;
    // The player's own gun aim transform, held from game start until Shoot hands it back. Null if
    // there was no player at that moment.
    std::shared_ptr<Engine::Transform> _playerGunAim;
    std::weak_ptr<Gameplay::HudView> _hudView;
    std::weak_ptr<Core::PlayerInputHandler> _playerInputHandler;
    // Rewritten by Update before each Aim call, then replaced by its limited value.
    Engine::Vector2 _rotateDirection{};
    bool _canShoot = false;
    bool _isShoot = false;
    bool _changeTime = false;
    // Starts below zero to give the slow motion its hold: 2.1 real seconds up to 0.1, then 0.9
    // more up to 1.
    float _time = -2.0f;
};

} // namespace Game::Meta
