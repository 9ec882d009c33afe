#pragma once

#include "Game/App/Settings/LanguageSaveData.h"
#include "Modules/SaveSystem/SaveLoadManager.h"
#include "Modules/SaveSystem/SaveLoader.h"

namespace Game::Settings {

// The language record; its service, the settings manager, only shows the app context is there.
class LanguageSaveLoader : public Modules::SaveSystem::SaveLoader<LanguageSaveData, Modules::SaveSystem::SaveLoadManager> {
protected:
    void SetupData(Modules::SaveSystem::SaveLoadManager& manager, const LanguageSaveData& data) override;
    LanguageSaveData ConvertToData(Modules::SaveSystem::SaveLoadManager& manager) override;
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> GetService() override;
};

} // namespace Game::Settings
