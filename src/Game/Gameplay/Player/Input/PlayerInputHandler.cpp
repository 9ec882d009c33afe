/*
 * Copies the input manager's state onto the current player entity once per Update. Movement, aim
 * and running are written as values, while jump, reload, ability, roll and inventory are raised as
 * events; aiming and shooting go through the weapon input controller. Init fetches the shared
 * objects from the context, and the player is read anew through its reactive value, so a change of
 * hero needs no new wiring. Deactivate stops the copying and leaves the player in a resting state.
 */
#include "Game/Gameplay/Player/Input/PlayerInputHandler.h"

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/Rendering/Camera.h"
#include "Game/Codegen/AbilitiyAPI.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/RollAPI.h"
#include "Game/Codegen/WeaponAPI.h"
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"

namespace Game::Core {

using Corvel::Objects::AbilitiyAPI;
using Corvel::Objects::CoreAPI;
using Corvel::Objects::RollAPI;
using Corvel::Objects::WeaponAPI;
using Game::Settings::AimMode;
using Game::Settings::AimModeSettingsPresenter;
using Engine::Vector3;

namespace {

// Lets callers pass a lookup result directly: an entity without the event ignores the button.
void Raise(const std::shared_ptr<Corvel::Elements::IEvent<>>& event) {
    if (event) event->Invoke();
}

} // namespace

PlayerInputHandler::~PlayerInputHandler() {
    // The event is static and can outlive this handler, so a callback left behind would point at a
    // destroyed object.
    if (_subscribed)
        AimModeSettingsPresenter::OnAimModeChanged_Event.Unsubscribe(
            Engine::Action<AimMode>::Bind<&PlayerInputHandler::OnAimModeChanged>(this));
}

std::shared_ptr<Engine::Input::InputActionAsset> PlayerInputHandler::InputActionAsset() const {
    auto manager = _playerInputManager.lock();
    return manager ? manager->Actions() : nullptr;
}

void PlayerInputHandler::Init(Corvel::Contexts::IContext& context) {
    using Corvel::Contexts::GameContextAPI;
    GameContextAPI::TryGetPlayer(context, _entity);
    GameContextAPI::TryGetInventoryButtonPressed(context, _inventoryButtonPressed);
    GameContextAPI::TryGetPlayerWeaponInputController(context, _playerWeaponInputController);
    // The flag keeps a second Init from subscribing twice and tells the destructor whether there
    // is anything to remove.
    if (!_subscribed) {
        AimModeSettingsPresenter::OnAimModeChanged_Event.Subscribe(
            Engine::Action<AimMode>::Bind<&PlayerInputHandler::OnAimModeChanged>(this));
        _subscribed = true;
    }
}

std::shared_ptr<Corvel::Entities::IEntity> PlayerInputHandler::Player() const {
    return _entity ? _entity->Value() : nullptr;
}

Vector3 PlayerInputHandler::ManualAim(Corvel::Entities::IEntity& player, const PlayerInputManager& manager) const {
    Engine::Vector2 look = manager.GetAimDirection();
    if (PlayerInputManager::IsDesktop && look.SqrMagnitude() > 0.0f) {
        // The look value is the pointer's screen position: aim from the gun's place on screen.
        auto gunAim = WeaponAPI::GetGunAimTransform(player);
        auto camera = Engine::Rendering::Camera::Main();
        if (gunAim && camera) {
            Vector3 onScreen = camera->WorldToScreenPoint(gunAim->Position());
            // The offset from gun to pointer becomes the direction: a pointer at (900, 500) and a
            // gun at (600, 400) give (300, 100). It is not normalised here.
            look = {look.x - onScreen.x, look.y - onScreen.y};
        }
    }
    return {look.x, look.y, 0.0f};
}

void PlayerInputHandler::Update(Corvel::Contexts::IContext&, float) {
    if (!_isEnabled) return;
    auto player = Player();
    auto manager = _playerInputManager.lock();
    // The manager is held weakly, so it may be gone; without it or a player the whole frame's
    // input is skipped, inventory included.
    if (!player || !manager) return;

    if (auto move = CoreAPI::GetMoveDirection(*player)) move->SetValue(manager->GetMovementDirection());
    // In other modes the aim direction is left alone here, so a value written elsewhere is not
    // overwritten.
    if (AimModeSettingsPresenter::GetAimMode() == AimMode::Manual)
        if (auto rotate = CoreAPI::GetRotateDirection(*player)) rotate->SetValue(ManualAim(*player, *manager));

    if (manager->GetJumpDown()) Raise(CoreAPI::GetJumpRequest(*player));

    if (_playerWeaponInputController) {
        // The aiming state is passed on before any shot of the same frame.
        _playerWeaponInputController->HandleAiming(manager->IsAiming());
        // Single mode fires on GetShootUp, the other mode on GetShootDown.
        bool shoot = _playerWeaponInputController->IsSingleMode()->Value() ? manager->GetShootUp()
                                                                           : manager->GetShootDown();
        if (shoot) _playerWeaponInputController->HandleShoot();
    }

    if (manager->GetReloadDown()) {
        auto weapon = WeaponAPI::GetWeapon(*player);
        // The reload request goes to the weapon entity, not the player, and a hero without a
        // weapon ignores it.
        if (auto weaponEntity = weapon ? weapon->Value() : nullptr) Raise(WeaponAPI::GetReloadAction(*weaponEntity));
    }
    if (manager->GetInventoryDown()) Raise(_inventoryButtonPressed);
    if (manager->GetAbilityDown()) Raise(AbilitiyAPI::GetAbilityAction(*player));
    if (manager->GetRollDown()) Raise(RollAPI::GetRollAction(*player));
    if (auto running = CoreAPI::GetIsRunning(*player)) running->SetValue(manager->GetRunDown());
    if (manager->IsSwitchShootModeDown() && _playerWeaponInputController)
        _playerWeaponInputController->OnSwitchShootModeDown();
}

void PlayerInputHandler::SetRestingAim(Corvel::Entities::IEntity& player, AimMode mode) const {
    // Manual mode rests at zero because Update writes the aim there; the other modes get a
    // definite direction, right, as Update does not write one.
    if (auto rotate = CoreAPI::GetRotateDirection(player))
        rotate->SetValue(mode == AimMode::Manual ? Vector3::Zero() : Vector3::Right());
}

void PlayerInputHandler::Deactivate() {
    _isEnabled = false;
    if (auto player = Player()) {
        // Update no longer writes after the flag is cleared, so the last direction would stay and
        // keep the hero moving unless it is zeroed here.
        if (auto move = CoreAPI::GetMoveDirection(*player)) move->SetValue(Vector3::Zero());
        SetRestingAim(*player, AimModeSettingsPresenter::GetAimMode());
    }
    if (auto manager = _playerInputManager.lock()) manager->ResetMovement();
}

void PlayerInputHandler::OnAimModeChanged(AimMode mode) {
    // Replaces the direction left by the former mode at once, even while input is disabled.
    if (auto player = Player()) SetRestingAim(*player, mode);
}

void PlayerInputHandler::Register(Engine::TypeBuilder<PlayerInputHandler> type) {
    type.Field("playerInputManager", &PlayerInputHandler::_playerInputManager);
}

static const Engine::TypeRegistration<PlayerInputHandler> s_type{"Game::Core::PlayerInputHandler"};

} // namespace Game::Core
