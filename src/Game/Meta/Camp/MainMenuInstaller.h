#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/Settings/SettingsView.h"
#include "Plugins/Corvel/Context/Installers/SceneContextInstallerBase.h"

namespace Game::Meta {

// The main menu's context installer: its settings view under GameContextAPI.SettingsView (52),
// where the settings loader and SettingsSaver find it.
class MainMenuInstaller : public Corvel::Contexts::SceneContextInstallerBase {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<MainMenuInstaller> type);

private:
    std::weak_ptr<Game::Settings::SettingsView> _settingsView;
};

} // namespace Game::Meta
