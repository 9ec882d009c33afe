/*
 * Moves an index through the language list and stores the name it lands on as a preference. The
 * next and previous steps change the index first and leave wrapping and storing to SetLanguage.
 */
#include "Game/App/Settings/LanguageSettings.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/UI/UICalls.h"

void LanguageSettings::NextLanguage() {
    ++_currentLanguageIndex;
    SetLanguage();
}

void LanguageSettings::PreviousLanguage() {
    --_currentLanguageIndex;
    SetLanguage();
}

void LanguageSettings::SetLanguage() {
    // An empty list has nothing to store; the index stays where the wrap put it.
    const int count = static_cast<int>(_languages.size());
    // With 3 entries, 3 wraps to 0 and -1 wraps to 2. The count is a signed int so that the
    // comparison with a negative index works.
    if (_currentLanguageIndex >= count) _currentLanguageIndex = 0;
    if (_currentLanguageIndex < 0) _currentLanguageIndex = count - 1;
    if (count == 0) return;
    Engine::Preferences::SetString(CURRENT_LANGUAGE_KEY, _languages[static_cast<std::size_t>(_currentLanguageIndex)]);
}

void LanguageSettings::Register(Engine::TypeBuilder<LanguageSettings> type) {
    type.Field("languages", &LanguageSettings::_languages)
        .Field("currentLanguageIndex", &LanguageSettings::_currentLanguageIndex);
}

static const Engine::TypeRegistration<LanguageSettings> s_type{"LanguageSettings"};
// The comma expression runs the three Add calls during static initialisation; the bool exists only
// to carry them.
static const bool s_calls = (Engine::UI::UICalls::Add<&LanguageSettings::NextLanguage>("NextLanguage"),
                             Engine::UI::UICalls::Add<&LanguageSettings::PreviousLanguage>("PreviousLanguage"),
                             Engine::UI::UICalls::Add<&LanguageSettings::SetLanguage>("SetLanguage"), true);
