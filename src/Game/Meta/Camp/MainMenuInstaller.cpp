/*
 * Puts the main menu's settings view, which scene data supplies through the registered field, into
 * the scene's context.
 */
#include "Game/Meta/Camp/MainMenuInstaller.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/Settings/SettingsView.h"
#include "Game/Codegen/Context/GameContextAPI.h"

namespace Game::Meta {

void MainMenuInstaller::Install(Corvel::Contexts::IContext& context) {
    // With no view set, or one already destroyed, nothing is added and no error is raised.
    if (auto view = _settingsView.lock()) Corvel::Contexts::GameContextAPI::AddSettingsView(context, view);
}

void MainMenuInstaller::Register(Engine::TypeBuilder<MainMenuInstaller> type) {
    type.Field("settingsView", &MainMenuInstaller::_settingsView);
}

static const Engine::TypeRegistration<MainMenuInstaller> s_type{"Game::Meta::MainMenuInstaller"};

} // namespace Game::Meta
