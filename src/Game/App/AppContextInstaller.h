#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/App/LoadSceneService.h"
#include "Modules/SaveSystem/SaveLoadSettings.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace App {

// Fills the app context: the scene service (key 18, also a system), the save managers of
// game.save (22), settings.save (62) and offers.save (63), the daily hard-currency manager (61),
// then reads the localisation table.
class AppContextInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    static constexpr const char* GAME_PATCH_FOLDER = "GamePatches";
    static constexpr const char* GAME_PATCH_PREFIX = "GameSavePatchV";
    static constexpr const char* SETTING_PATCH_FOLDER = "SettingPatches";
    static constexpr const char* SETTING_PATCH_PREFIX = "SettingSavePatchV";
    static constexpr const char* OFFERS_PATCH_PREFIX = "OffersSavePatchV";

    AppContextInstaller() = default;
    AppContextInstaller(std::shared_ptr<LoadSceneService> loadSceneService,
                        std::shared_ptr<Modules::SaveSystem::SaveLoadSettings> saveLoadSettings)
        : _loadSceneService(std::move(loadSceneService)), _saveLoadSettings(std::move(saveLoadSettings)) {}

    // A missing scene service or save settings throws NullReferenceException (configuration).
    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<AppContextInstaller> type) {
        type.Field("loadSceneService", &AppContextInstaller::_loadSceneService)
            .Field("saveLoadSettings", &AppContextInstaller::_saveLoadSettings);
    }

private:
    std::shared_ptr<LoadSceneService> _loadSceneService;
    std::shared_ptr<Modules::SaveSystem::SaveLoadSettings> _saveLoadSettings;
};

} // namespace App
