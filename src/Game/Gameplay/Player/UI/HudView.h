/*
 * Gives the battle HUD one object through which its widgets are shown, hidden, locked and reached.
 * As a ScreenView it answers Show and Hide; HudViewInstaller puts it in the game context, and
 * HudViewPresenter and SwitchShootModePresenter take single widgets from its accessors to fill
 * them with values. The widgets are held by weak pointers, so the HUD does not keep them alive,
 * and an accessor returns null once its widget is gone or if it was not wired. Callers therefore
 * test the result before each use.
 */
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Image.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/Gameplay/Player/Squad/HeroAbilityView.h"
#include "Game/Gameplay/Player/UI/BossProgressBar.h"
#include "Game/Gameplay/Player/UI/JoystickView.h"
#include "Game/Gameplay/Player/UI/PatronView.h"
#include "Game/Gameplay/Player/UI/ScreenView.h"
#include "Modules/BaseUI/BaseButton.h"
#include "Modules/BaseUI/FadeScaleUIView.h"
#include "Modules/BaseUI/LockedUIView.h"
#include "Modules/BaseUI/ProgressBars/ImageTextProgressBar.h"

namespace Game::Meta {
// Only a shared pointer to it is held here, which an incomplete type allows, so its header is
// needed only where the object is created or used.
class PlayerInventoryViewPresenter;
} // namespace Game::Meta

namespace Game::Gameplay {

// The battle HUD (game key 12): sticks, buttons, magazine counter, health, location and boss bars
// and the squad strip, shown, hidden, locked and unlocked by element. A locked element ignores
// show until unlocked; unlocking shows nothing. Elements the scene leaves unwired are passed over.
class HudView : public ScreenView {
public:
    // Callers that hold the HUD as a ScreenView get these two. Hide maps to the immediate variant,
    // so HideAll has to be called by name.
    void Show() override { ShowAll(); }
    void Hide() override { HideAllImmediately(); }

    void ShowAll();
    void HideAll();
    void HideAllImmediately();
    void ShowShootView();
    void HideShootView();
    void UnlockShootView();
    void ShowAimJoystick();
    void HideAimJoystick();
    void UnlockAimJoystick();
    void LockAll();
    void UnlockAll();
    void LockMobileView();

    void ShowMoveJoystick();
    void ShowAbilityButton();
    void ShowRunButton();
    void ShowJumpButton();
    void ShowPatronView();
    void ShowHealthBar();
    void ShowQuestButton();
    void ShowInventoryButton();
    void ShowPauseButton();
    void UnlockMoveJoystick();
    void UnlockAbilityButton();
    void UnlockRunButton();
    void UnlockJumpButton();
    void UnlockPatronView();
    void UnlockQuestButton();
    void LockAbility();
    void LockQuestButton();
    void LockRunButton();

    // The Gameplay:: prefix is needed because inside the class the plain name PatronView means
    // this accessor, not the type.
    std::shared_ptr<Gameplay::PatronView> PatronView() const { return _patronView.lock(); }
    // HudViewPresenter::OnHpChanged locks this bar at full health, and unlocks and shows it below
    // that, so its lock state also follows the hit points.
    std::shared_ptr<Modules::BaseUI::ImageTextProgressBar> HealthBar() const { return _healthBar.lock(); }
    std::shared_ptr<Modules::BaseUI::ImageTextProgressBar> LocationProgressBar() const { return _locationProgressBar.lock(); }
    std::shared_ptr<Gameplay::BossProgressBar> BossHpProgressBar() const { return _bossHpProgressBar.lock(); }
    std::shared_ptr<HeroAbilityView> AbilityButton() const { return _abilityButton.lock(); }
    // SwitchShootModePresenter::Init reads this once and keeps the result, so an icon wired later
    // does not reach it.
    std::shared_ptr<Engine::UI::Image> SwitchShootModeIcon() const { return _switchShootModeIcon.lock(); }
    std::shared_ptr<Modules::BaseUI::LockedUIView> SwitchShootModeButton() const { return _switchShootModeButton.lock(); }
    std::shared_ptr<JoystickView> MoveJoystick() const { return _moveJoystick.lock(); }
    std::shared_ptr<JoystickView> AimJoystick() const { return _aimJoystick.lock(); }

    // The parts by role, for HUDs built in code.
    struct Parts {
        // These pointers own, while the fields they correspond to are weak: once the Parts value
        // is gone, something else, such as the scene, must keep the widgets alive. A part left
        // unset is null.
        std::shared_ptr<Gameplay::PatronView> patronView;
        std::shared_ptr<Modules::BaseUI::ImageTextProgressBar> healthBar, locationProgressBar;
        std::shared_ptr<Gameplay::BossProgressBar> bossHpProgressBar;
        std::shared_ptr<HeroAbilityView> abilityButton;
        std::shared_ptr<Engine::UI::Image> switchShootModeIcon;
        std::shared_ptr<Modules::BaseUI::LockedUIView> switchShootModeButton;
        std::shared_ptr<Modules::BaseUI::FadeScaleUIView> mainCanvasButtons, mainCanvasJoysticks;
        std::shared_ptr<JoystickView> moveJoystick, aimJoystick;
        std::shared_ptr<Modules::BaseUI::LockedUIView> autoAimButton;
        std::shared_ptr<Engine::GameObject> autoAimObject, manualAimObject;
        std::shared_ptr<Modules::BaseUI::LockedUIView> jumpButton, runButton, questButton;
        std::shared_ptr<Modules::BaseUI::BaseUIView> pauseButton;
        std::shared_ptr<Modules::BaseUI::BaseButton> inventoryButton;
        std::shared_ptr<Modules::BaseUI::LockedUIView> heroesPresenter;
    };
    void SetParts(const Parts& parts);

    static void Register(Engine::TypeBuilder<HudView> type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyAimMode(Settings::AimMode mode);
    void OnAimPressDown();
    void OnAimPressUp();
    void ReleaseAimJoystick();

    std::weak_ptr<Gameplay::PatronView> _patronView;
    std::weak_ptr<Modules::BaseUI::ImageTextProgressBar> _healthBar;
    std::weak_ptr<Modules::BaseUI::ImageTextProgressBar> _locationProgressBar;
    std::weak_ptr<Gameplay::BossProgressBar> _bossHpProgressBar;
    std::weak_ptr<HeroAbilityView> _abilityButton;
    std::weak_ptr<Engine::UI::Image> _switchShootModeIcon;
    std::weak_ptr<Modules::BaseUI::LockedUIView> _switchShootModeButton;
    std::weak_ptr<Modules::BaseUI::FadeScaleUIView> _mainCanvas_Buttons;
    std::weak_ptr<Modules::BaseUI::FadeScaleUIView> _mainCanvas_Joysticks;
    std::weak_ptr<JoystickView> _moveJoystick;
    std::weak_ptr<JoystickView> _aimJoystick;
    std::weak_ptr<Modules::BaseUI::LockedUIView> _autoAimButton;
    // Plain game objects rather than views, so unlike the elements around them they cannot be
    // entries of _uiViews.
    std::weak_ptr<Engine::GameObject> _autoAimObject;
    std::weak_ptr<Engine::GameObject> _manualAimObject;
    std::weak_ptr<Modules::BaseUI::LockedUIView> _jumpButton;
    std::weak_ptr<Modules::BaseUI::LockedUIView> _runButton;
    std::weak_ptr<Modules::BaseUI::LockedUIView> _questButton;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _pauseButton;
    std::weak_ptr<Modules::BaseUI::BaseButton> _inventoryButton;
    std::shared_ptr<Meta::PlayerInventoryViewPresenter> _playerInventoryViewPresenter;
    // The squad strip (a locked view); its object is deactivated by LockAll.
    std::weak_ptr<Modules::BaseUI::LockedUIView> _heroesPresenter;
    // Typed by the common base so that widgets of different classes fit in one list. Entries can
    // expire, so each has to be locked and tested before use.
    std::vector<std::weak_ptr<Modules::BaseUI::BaseUIView>> _uiViews;
    std::weak_ptr<JoystickView> _subscribedAimJoystick;
};

} // namespace Game::Gameplay
