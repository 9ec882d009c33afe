/*
 * Holds weak references to the two buttons and two views of the pause-to-settings switch, so the
 * presenter keeps none of them alive.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/Settings/SettingsView.h"
#include "Game/Gameplay/Player/UI/PauseView.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Gameplay {

// Opens the settings screen from the pause overlay and closes it back to the overlay.
class HudSettingsViewPresenter : public Engine::Component {
public:
    // Only stores the references. Views set while the component is enabled are used from the next
    // click, but new buttons get their listeners at the next OnEnable.
    void SetParts(const std::shared_ptr<Modules::BaseUI::SimpleButton>& openButton,
                  const std::shared_ptr<Modules::BaseUI::SimpleButton>& closeButton, const std::shared_ptr<PauseView>& pauseView,
                  const std::shared_ptr<Game::Settings::SettingsView>& settingsView) {
        _openButton = openButton;
        _closeButton = closeButton;
        _pauseView = pauseView;
        _settingsView = settingsView;
    }

    static void Register(Engine::TypeBuilder<HudSettingsViewPresenter> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOpenClicked();
    void OnCloseClicked();

    std::weak_ptr<Modules::BaseUI::SimpleButton> _openButton;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _closeButton;
    std::weak_ptr<PauseView> _pauseView;
    std::weak_ptr<Game::Settings::SettingsView> _settingsView;
    // The buttons that currently carry this presenter's listeners: filled in OnEnable, emptied in
    // OnDisable, and independent of later changes to the configured pair.
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedOpen;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _listenedClose;
};

} // namespace Game::Gameplay
