#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/Dropdown.h"

namespace Game::Settings {

// The language option of the Game tab: the localisation table's languages without empty names
// and names containing "dev" (any case). The chosen index is static and outlives scenes (0 at
// program start); settings.save stores it.
class LanguageSettingsPresenter {
public:
    static int LanguageIndex() { return s_languageIndex; }
    // Stores an index as loaded, unclamped.
    static void SetLanguageIndexValue(int index) { s_languageIndex = index; }

    // The table's languages the player can choose, in table order.
    static std::vector<std::string> AvailableLanguages();

    LanguageSettingsPresenter() = default;
    LanguageSettingsPresenter(const LanguageSettingsPresenter&) = delete;
    LanguageSettingsPresenter& operator=(const LanguageSettingsPresenter&) = delete;
    ~LanguageSettingsPresenter();

    // Follows the dropdown once, however often it runs; OnFinishGame lets go of it.
    void OnInitGame();
    void OnFinishGame();
    void SetLanguageIndex(int index);

    void SetLanguageDropdown(const std::shared_ptr<Engine::UI::Dropdown>& dropdown) { _languageDropdown = dropdown; }

    static void Register(Engine::TypeBuilder<LanguageSettingsPresenter> type);

private:
    void OnDropdownChanged(int index);

    std::weak_ptr<Engine::UI::Dropdown> _languageDropdown;
    std::weak_ptr<Engine::UI::Dropdown> _subscribedDropdown;

    static inline int s_languageIndex = 0;
};

} // namespace Game::Settings
