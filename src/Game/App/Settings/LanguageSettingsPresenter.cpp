/*
 * Fills a dropdown with the languages a player may choose and keeps Engine::Localization in step
 * with the chosen index. OnInitGame applies the stored index, shows the resulting language and
 * then subscribes; from then on a change goes through OnDropdownChanged to SetLanguageIndex and is
 * saved. Indices are positions in the filtered list from AvailableLanguages, not in the full
 * table, so the options and the lookups have to use that same list.
 */
#include "Game/App/Settings/LanguageSettingsPresenter.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/App/Settings/SettingsListeners.h"
#include "Game/App/Settings/SettingsSaver.h"
#include "Game/Utils/P.h"

namespace Game::Settings {

namespace {

using Listener = Engine::Action<int>;

// Names of development tables ("dev_keys") are not offered; compared ordinally, ignoring case.
bool IsDevelopmentName(const std::string& name) {
    static constexpr std::string_view DEV = "dev";
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, and a plain char can be negative.
    auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    // Tries each start that leaves room for three characters, so a shorter name skips the loop;
    // "my_DEV" matches at i = 3.
    for (std::size_t i = 0; i + DEV.size() <= name.size(); ++i) {
        bool match = true;
        for (std::size_t j = 0; j < DEV.size() && match; ++j) match = lower(static_cast<unsigned char>(name[i + j])) == DEV[j];
        if (match) return true;
    }
    return false;
}

} // namespace

std::vector<std::string> LanguageSettingsPresenter::AvailableLanguages() {
    std::vector<std::string> languages;
    for (const std::string& name : Engine::Localization::Instance().Languages())
        if (!name.empty() && !IsDevelopmentName(name)) languages.push_back(name);
    return languages;
}

LanguageSettingsPresenter::~LanguageSettingsPresenter() { OnFinishGame(); }

void LanguageSettingsPresenter::OnFinishGame() {
    StopListening(_subscribedDropdown, Listener::Bind<&LanguageSettingsPresenter::OnDropdownChanged>(this));
}

void LanguageSettingsPresenter::OnInitGame() {
    const std::vector<std::string> languages = AvailableLanguages();
    auto dropdown = _languageDropdown.lock();
    if (dropdown) {
        dropdown->ClearOptions();
        dropdown->AddOptions(languages);
    }
    P::Log(fmt::format("On init game Language index = {0} with {1} available languages", s_languageIndex, languages.size()));
    Engine::Localization& localization = Engine::Localization::Instance();
    // With no languages, last would be -1 and std::clamp requires a low bound no greater than the
    // high one. The stored index is clamped only for this lookup: 7 with three languages picks
    // entry 2, while s_languageIndex stays 7.
    if (!languages.empty()) {
        const int last = static_cast<int>(languages.size()) - 1;
        localization.SetCurrentLanguage(languages[static_cast<std::size_t>(std::clamp(s_languageIndex, 0, last))]);
    }
    // The dropdown shows the language the localization reports, not the stored index; if that
    // language is not in the list, no value is set.
    auto current = std::find(languages.begin(), languages.end(), localization.CurrentLanguage());
    if (dropdown && current != languages.end()) {
        dropdown->SetValue(static_cast<int>(current - languages.begin()));
        dropdown->RefreshShownValue();
    }
    Listen(_subscribedDropdown, dropdown, Listener::Bind<&LanguageSettingsPresenter::OnDropdownChanged>(this));
}

void LanguageSettingsPresenter::SetLanguageIndex(int index) {
    const std::vector<std::string> languages = AvailableLanguages();
    if (languages.empty()) {
        P::Log("No available languages");
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(languages.size()) - 1);
    s_languageIndex = index;
    Engine::Localization::Instance().SetCurrentLanguage(languages[static_cast<std::size_t>(index)]);
    // A notifying setter would run OnDropdownChanged, which calls back into this method and saves.
    if (auto dropdown = _languageDropdown.lock()) dropdown->SetValueWithoutNotify(index);
}

void LanguageSettingsPresenter::OnDropdownChanged(int index) {
    SetLanguageIndex(index);
    SettingsSaver::Save();
}

void LanguageSettingsPresenter::Register(Engine::TypeBuilder<LanguageSettingsPresenter> type) {
    type.Field("languageDropdown", &LanguageSettingsPresenter::_languageDropdown);
}

static const Engine::TypeRegistration<LanguageSettingsPresenter> s_type{"Game::Settings::LanguageSettingsPresenter"};

} // namespace Game::Settings
