/*
 * Keeps three small displays in step with reactive values and installs the HUD into a context. The
 * fire-mode icon, the hit point bar and the level text follow one pattern: Init finds the value
 * and subscribes, a callback redraws, and Dispose unsubscribes; a missing value ends Init before
 * it subscribes. HudViewInstaller::Install puts the HUD into the context before it adds the
 * fire-mode presenter, whose Init looks it up there.
 */
#include "Game/Gameplay/Player/UI/ProgressBarEntityBehaviour.h"
#include "Game/Gameplay/Player/UI/SwitchShootModePresenter.h"
#include "Game/Gameplay/Player/UI/UILevelEntityBehaviour.h"

#include <string>

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/Settings/SettingsView.h"
#include "Game/Codegen/Context/GameContextAPI.h"
#include "Game/Codegen/CoreAPI.h"
#include "Game/Codegen/LifeAPI.h"
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"
#include "Game/Gameplay/Player/Input/PlayerInputManager.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/HudViewInstaller.h"
#include "Game/Gameplay/Player/UI/PauseView.h"
#include "Game/Meta/Notes/NoteController.h"

namespace Game::Gameplay {

using Corvel::Contexts::GameContextAPI;
using Corvel::Objects::LifeAPI;

// SwitchShootModePresenter

void SwitchShootModePresenter::Init(Corvel::Contexts::IContext& context)
{
    if (auto hud = GameContextAPI::GetHudView(context)) _switchShootModeIcon = hud->SwitchShootModeIcon();
    auto weaponInput = GameContextAPI::GetPlayerWeaponInputController(context);
    if (!weaponInput) return;
    if (auto isSingleMode = weaponInput->IsSingleMode()) {
        isSingleMode->Subscribe(Callback());
        // Set only once subscribed, so Dispose finds nothing to undo when Init ended earlier.
        _isSingleMode = isSingleMode;
    }
}

void SwitchShootModePresenter::Dispose(Corvel::Contexts::IContext&)
{
    if (auto isSingleMode = _isSingleMode.lock()) isSingleMode->Unsubscribe(Callback());
    _isSingleMode.reset();
}

void SwitchShootModePresenter::OnValueChanged(bool isSingleMode)
{
    auto icon = _switchShootModeIcon.lock();
    if (!icon || !_config) return;
    icon->SetSprite(isSingleMode ? _config->SingleModeIcon : _config->AutoModeIcon);
}

// HudViewInstaller

void HudViewInstaller::Install(Corvel::Contexts::IContext& context)
{
    auto hud = _hudView.lock();
    // Locked before the HUD is published, so whoever takes it from the context on desktop finds
    // the touch controls already locked.
    if (hud && Core::PlayerInputManager::IsDesktop) hud->LockMobileView();
    GameContextAPI::AddHudView(context, hud);
    GameContextAPI::AddPauseView(context, _pauseView.lock());
    GameContextAPI::AddNoteController(context, _noteController);
    GameContextAPI::AddSettingsView(context, _settingsView.lock());
    context.AddSystem(_switchShootModePresenter);
    context.AddSystem(_noteController);
}

// ProgressBarEntityBehaviour

void ProgressBarEntityBehaviour::Init(Corvel::Entities::IEntity& entity)
{
    _hitPoints = LifeAPI::GetHitPoints(entity);
    _maxHitPoints = LifeAPI::GetMaxHitPoints(entity);
    if (!_progressBar) return;
    // Hidden at the start even for an entity already hurt; the bar first appears through
    // OnHitPointsChanged.
    _progressBar->Hide();
    if (!_hitPoints || !_maxHitPoints) return;
    _progressBar->SetProgress(_hitPoints->Value() / _maxHitPoints->Value());
    // Only the current hit points are observed; a changed maximum is taken into account at the
    // next hit point change.
    _hitPoints->Subscribe(Callback());
}

void ProgressBarEntityBehaviour::Dispose(Corvel::Entities::IEntity&)
{
    if (_hitPoints) _hitPoints->Unsubscribe(Callback());
}

void ProgressBarEntityBehaviour::OnHitPointsChanged(float hitPoints)
{
    if (!_progressBar || !_maxHitPoints) return;
    // 25 of 100 gives 0.25 and shows the bar; 0 hides it as dead, and 100 of 100 gives 1 and hides
    // it as unhurt.
    const float ratio = hitPoints / _maxHitPoints->Value();
    _progressBar->SetProgress(ratio);
    // Seen only while hurt and alive.
    if (hitPoints <= 0.0f || ratio >= 1.0f)
        _progressBar->Hide();
    else
        _progressBar->Show();
}

// UILevelEntityBehaviour

void UILevelEntityBehaviour::Init(Corvel::Entities::IEntity& entity)
{
    _level = Corvel::Objects::CoreAPI::GetLevel(entity);
    if (!_levelText) return;
    if (!_level) {
        // An entity without a level shows no number, rather than whatever text the label already
        // holds.
        _levelText->SetEnabled(false);
        return;
    }
    // Drawn by hand so that the level is on screen before its first change.
    OnLevelChanged(_level->Value());
    _level->Subscribe(Callback());
}

void UILevelEntityBehaviour::Dispose(Corvel::Entities::IEntity&)
{
    if (_level) _level->Unsubscribe(Callback());
}

void UILevelEntityBehaviour::OnLevelChanged(int level)
{
    if (_levelText) _levelText->SetText(std::to_string(level));
}

// The quoted names are separate from the C++ ones, so renaming a class in code leaves its
// registered name as it is.
static const Engine::TypeRegistration<PauseView> s_pauseView{"Game::Gameplay::PauseView"};
static const Engine::TypeRegistration<HudViewInstaller> s_hudInstaller{"Game::Gameplay::HudViewInstaller"};
static const Engine::TypeRegistration<SwitchShootModeConfig> s_shootModeConfig{"Game::Gameplay::SwitchShootModeConfig"};
static const Engine::TypeRegistration<SwitchShootModePresenter> s_shootModePresenter{"Game::Gameplay::SwitchShootModePresenter"};
static const Engine::TypeRegistration<ProgressBarEntityBehaviour> s_progressBar{"Game::Gameplay::ProgressBarEntityBehaviour"};
static const Engine::TypeRegistration<UILevelEntityBehaviour> s_level{"Game::Gameplay::UILevelEntityBehaviour"};

} // namespace Game::Gameplay
