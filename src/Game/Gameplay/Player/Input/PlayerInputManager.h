#pragma once

#include <memory>
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Game::Core {

// The scene's input reader: answers the polls of the input handler, the aim rotation and the HUD
// from the frame's state of its action asset. An action missing from the asset answers no.
// Data: "Actions" (the asset), "initializeOnStart", "shootThreshold".
class PlayerInputManager : public Engine::Component {
public:
    // Keyboard-and-mouse play for the whole run: shots need aiming, and the look value is a
    // screen position. Every gameplay scene clears it when it is created.
    static inline bool IsDesktop = false;

    // How long a jump press stays usable, in seconds of game time.
    static constexpr float JUMP_BUFFER = 0.15f;

    static constexpr const char* MOVEMENT = "Movement";
    static constexpr const char* SHOOT = "Shoot";
    static constexpr const char* JUMP = "Jump";
    static constexpr const char* INVENTORY = "Inventory";
    static constexpr const char* ABILITY = "Ability";
    static constexpr const char* RELOAD = "Reload";
    static constexpr const char* LOOK = "Look";
    static constexpr const char* ROLL = "Roll";
    static constexpr const char* RUN = "Run";
    static constexpr const char* SWITCH_SHOOT_MODE = "SwitchShootMode";

    const std::shared_ptr<Engine::Input::InputActionAsset>& Actions() const noexcept { return _actions; }
    // For scenes built in code; the actions are looked up again.
    void SetActions(std::shared_ptr<Engine::Input::InputActionAsset> actions);
    float ShootThreshold() const noexcept { return _shootThreshold; }
    void SetShootThreshold(float threshold) noexcept { _shootThreshold = threshold; }

    virtual void CacheActions();
    // The stick's vertical axis becomes depth: (x, 0, y), normalised.
    virtual Engine::Vector3 GetMovementDirection() const;
    // Consumes a jump press made within JUMP_BUFFER seconds.
    virtual bool GetJumpDown();
    virtual bool GetRunDown() const;
    virtual bool GetShootDown() const;
    virtual bool EscPressed() const { return false; }

    // True once when the shot control was let go since the last poll: in manual aim, a look stick
    // pushed past the threshold and then released; in auto aim, the shoot control down at the last
    // poll and up now.
    bool GetShootUp();
    bool IsAiming() const;
    Engine::Vector2 GetAimDirection() const;
    bool GetRollDown() const { return Performed(_roll); }
    bool GetReloadDown() const { return Performed(_reload); }
    bool GetAbilityDown() const { return Performed(_ability); }
    bool GetInventoryDown() const { return Performed(_inventory); }
    bool IsSwitchShootModeDown() const { return Performed(_switchShootMode); }

    void Enable();
    void Disable();
    void ResetMovement();
    // Logs every action of the asset that is not enabled.
    void CheckActions() const;

    static void Register(Engine::TypeBuilder<PlayerInputManager> type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool Performed(const std::shared_ptr<Engine::Input::InputAction>& action);
    float ShootValue() const;

    std::shared_ptr<Engine::Input::InputActionAsset> _actions;
    std::shared_ptr<Engine::Input::InputAction> _movement;
    std::shared_ptr<Engine::Input::InputAction> _shoot;
    std::shared_ptr<Engine::Input::InputAction> _jump;
    std::shared_ptr<Engine::Input::InputAction> _inventory;
    std::shared_ptr<Engine::Input::InputAction> _ability;
    std::shared_ptr<Engine::Input::InputAction> _reload;
    std::shared_ptr<Engine::Input::InputAction> _look;
    std::shared_ptr<Engine::Input::InputAction> _roll;
    std::shared_ptr<Engine::Input::InputAction> _run;
    std::shared_ptr<Engine::Input::InputAction> _switchShootMode;
    std::optional<float> _lastJumpTime;
    Engine::Vector2 _lastAimDirection = Engine::Vector2::Zero();
    float _lastShootValue = 0.0f;
    bool _initializeOnStart = false;
    float _shootThreshold = 0.5f;
};

} // namespace Game::Core
