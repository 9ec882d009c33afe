#pragma once

#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/App/Settings/AimModeSettingsPresenter.h"
#include "Game/App/Settings/LanguageSettingsPresenter.h"

namespace Game::Settings {

// The Game tab: language and aim mode. While enabled, a language change relabels the aim modes.
class GameSettingsPresenter {
public:
    GameSettingsPresenter() = default;
    GameSettingsPresenter(const GameSettingsPresenter&) = delete;
    GameSettingsPresenter& operator=(const GameSettingsPresenter&) = delete;
    ~GameSettingsPresenter();

    void Show();
    void Hide();
    void Enable();
    void Disable();
    // The language first, then the aim mode.
    void OnInitGame();
    // Lets go of the dropdowns OnInitGame follows.
    void OnFinishGame();

    Game::Settings::AimModeSettingsPresenter& AimModeSettingsPresenter() noexcept { return _aimModeSettingsPresenter; }
    Game::Settings::LanguageSettingsPresenter& LanguageSettingsPresenter() noexcept { return _languageSettingsPresenter; }

    static void Register(Engine::TypeBuilder<GameSettingsPresenter> type);

private:
    void OnLanguageChanged(const std::string& language);

    std::weak_ptr<Engine::GameObject> _content;
    Game::Settings::AimModeSettingsPresenter _aimModeSettingsPresenter;
    Game::Settings::LanguageSettingsPresenter _languageSettingsPresenter;
    bool _enabled = false;
};

} // namespace Game::Settings
