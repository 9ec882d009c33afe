/*
 * Maps the saved settings record to and from a scene's settings view, with a separate path for
 * defaults. The overrides are protected, so they are reached through the SaveLoader base.
 */
#pragma once

#include "Game/App/Settings/SettingsSaveData.h"
#include "Game/App/Settings/SettingsView.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Settings {

// The settings record over the current scene's settings view.
class SettingsSaveLoader : public Modules::SaveSystem::SaveLoader<SettingsSaveData, SettingsView> {
protected:
    void SetupData(SettingsView& view, const SettingsSaveData& data) override;
    SettingsSaveData ConvertToData(SettingsView& view) override;
    std::shared_ptr<SettingsView> GetService() override;
    void SetupByDefault(SettingsView& view) override;
};

} // namespace Game::Settings
