#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Data/TypeBuilder.h"

namespace Modules::SaveSystem {

// The save files' names and current versions, and the key text they are encrypted under
// (assets/Configs/SaveLoadSettings.json). The key text is handed to AesEncryptionUtils at
// start-up and never logged.
class SaveLoadSettings : public virtual Engine::Object {
public:
    std::string GameSaveFileName = "game.save";
    std::string SettingSaveFileName = "settings.save";
    std::string OffersSaveFileName = "offers.save";
    int GameSaveVersion = 0;
    int SettingSaveVersion = 0;
    int OffersSaveVersion = 0;
    std::string SaveKeyText;

    static void Register(Engine::TypeBuilder<SaveLoadSettings> type) {
        type.Field("GameSaveFileName", &SaveLoadSettings::GameSaveFileName);
        type.Field("SettingSaveFileName", &SaveLoadSettings::SettingSaveFileName);
        type.Field("OffersSaveFileName", &SaveLoadSettings::OffersSaveFileName);
        type.Field("GameSaveVersion", &SaveLoadSettings::GameSaveVersion);
        type.Field("SettingSaveVersion", &SaveLoadSettings::SettingSaveVersion);
        type.Field("OffersSaveVersion", &SaveLoadSettings::OffersSaveVersion);
        type.Field("SaveKeyText", &SaveLoadSettings::SaveKeyText);
    }
};

} // namespace Modules::SaveSystem
