/*
 * Collects the HUD's scene views and controllers and puts them into a context when Install runs.
 * The references arrive either as the serialized fields named in Register or through the setters,
 * and both end in the same members. Install reads those members once, so they have to be filled
 * before it is called.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/App/Settings/SettingsView.h"
#include "Game/Gameplay/Player/UI/HudView.h"
#include "Game/Gameplay/Player/UI/PauseView.h"
#include "Game/Gameplay/Player/UI/SwitchShootModePresenter.h"
#include "Game/Meta/Notes/NoteController.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Gameplay {

// Registers the battle HUD (12), the pause view (19), the note controller (60) and the settings
// view (52), then adds the fire-mode presenter and the note controller as systems. On desktop the
// touch controls are locked first.
class HudViewInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    void SetHudView(const std::shared_ptr<HudView>& hud) { _hudView = hud; }
    void SetPauseView(const std::shared_ptr<PauseView>& pause) { _pauseView = pause; }
    void SetNoteController(std::shared_ptr<Meta::NoteController> controller) { _noteController = std::move(controller); }
    void SetSettingsView(const std::shared_ptr<Settings::SettingsView>& settings) { _settingsView = settings; }
    void SetSwitchShootModePresenter(std::shared_ptr<SwitchShootModePresenter> presenter) {
        _switchShootModePresenter = std::move(presenter);
    }

    static void Register(Engine::TypeBuilder<HudViewInstaller> type) {
        type.Field("hudView", &HudViewInstaller::_hudView)
            .Field("pauseView", &HudViewInstaller::_pauseView)
            .Field("noteController", &HudViewInstaller::_noteController)
            .Field("settingsView", &HudViewInstaller::_settingsView)
            .Field("switchShootModePresenter", &HudViewInstaller::_switchShootModePresenter);
    }

private:
    // Views are held weakly, so something else must keep them alive until Install locks them; the
    // note controller and the presenter are shared, so the installer keeps those alive itself.
    std::weak_ptr<HudView> _hudView;
    std::weak_ptr<PauseView> _pauseView;
    std::shared_ptr<Meta::NoteController> _noteController;
    std::weak_ptr<Settings::SettingsView> _settingsView;
    // Created up front so that Install has a presenter to add even when neither the scene data nor
    // the setter supplies one.
    std::shared_ptr<SwitchShootModePresenter> _switchShootModePresenter = std::make_shared<SwitchShootModePresenter>();
};

} // namespace Game::Gameplay
