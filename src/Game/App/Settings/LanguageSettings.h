#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

// Steps through a configured list of language names and remembers the chosen one under the
// preference "CurrentLanguage". Its operations are bound to buttons in scene data; the
// localisation table's language is left alone.
class LanguageSettings : public Engine::Component {
public:
    static constexpr const char* CURRENT_LANGUAGE_KEY = "CurrentLanguage";

    void NextLanguage();
    void PreviousLanguage();
    // Wraps the index around the list in both directions, then stores the entry.
    void SetLanguage();

    int CurrentLanguageIndex() const noexcept { return _currentLanguageIndex; }
    void SetLanguages(std::vector<std::string> languages) { _languages = std::move(languages); }

    static void Register(Engine::TypeBuilder<LanguageSettings> type);

private:
    std::vector<std::string> _languages;
    int _currentLanguageIndex = 0;
};
