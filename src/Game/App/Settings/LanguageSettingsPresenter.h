#pragma once

namespace Game::Settings {

// The index of the language in the settings screen's list; 0 at program start.
class LanguageSettingsPresenter {
public:
    static int LanguageIndex() { return s_languageIndex; }
    static void SetLanguageIndexValue(int index) { s_languageIndex = index; }

private:
    static inline int s_languageIndex = 0;
};

} // namespace Game::Settings
