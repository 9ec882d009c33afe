#pragma once

namespace Game::Settings {

// The language, in settings.save as "LanguageSaveData".
struct LanguageSaveData {
    int LanguageIndex = 0;
};

} // namespace Game::Settings
