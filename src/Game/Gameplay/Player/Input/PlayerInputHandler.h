#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Context/Systems/IUpdateSystem.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"

namespace Game::Core {

// Turns the input manager's polls into the current player's requests, every frame of the
// gameplay context while enabled (whatever the game cycle's state). An init and update system of
// the gameplay context (key 9); data: "playerInputManager" (a scene reference).
class PlayerInputHandler : public virtual IInputHandler,
                           public virtual Corvel::Contexts::IInitSystem,
                           public virtual Corvel::Contexts::IUpdateSystem {
public:
    using PlayerVariable = PlayerWeaponInputController::PlayerVariable;

    PlayerInputHandler() = default;
    explicit PlayerInputHandler(std::shared_ptr<PlayerInputManager> manager) : _playerInputManager(manager) {}
    ~PlayerInputHandler() override;

    std::shared_ptr<Engine::Input::InputActionAsset> InputActionAsset() const override;
    std::shared_ptr<PlayerInputManager> GetPlayerInputManager() const { return _playerInputManager.lock(); }
    void SetPlayerInputManager(const std::shared_ptr<PlayerInputManager>& manager) { _playerInputManager = manager; }

    void Init(Corvel::Contexts::IContext& context) override;
    void Update(Corvel::Contexts::IContext& context, float deltaTime) override;

    void Activate() override { _isEnabled = true; }
    // Stops every request, zeroes the movement and the aim, and makes a held stick be moved again.
    void Deactivate() override;
    bool IsEnabled() const noexcept { return _isEnabled; }

    void OnAimModeChanged(Game::Settings::AimMode mode);

    static void Register(Engine::TypeBuilder<PlayerInputHandler> type);

private:
    std::shared_ptr<Corvel::Entities::IEntity> Player() const;
    void SetRestingAim(Corvel::Entities::IEntity& player, Game::Settings::AimMode mode) const;
    Engine::Vector3 ManualAim(Corvel::Entities::IEntity& player, const PlayerInputManager& manager) const;

    std::weak_ptr<PlayerInputManager> _playerInputManager;
    std::shared_ptr<PlayerVariable> _entity;
    std::shared_ptr<Corvel::Elements::IEvent<>> _inventoryButtonPressed;
    std::shared_ptr<PlayerWeaponInputController> _playerWeaponInputController;
    // Off until the game cycle starts (the start listeners activate it), so nothing moves behind
    // the loading screen.
    bool _isEnabled = false;
    bool _subscribed = false;
};

} // namespace Game::Core
