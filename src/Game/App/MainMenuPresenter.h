#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"
#include "Game/App/Settings/SettingsView.h"
#include "Game/App/VersionView.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/SimpleButton.h"
#include "Modules/BaseUI/SimpleTextButton.h"

namespace App {

// The main menu scene's presenter: initialises and starts the settings screen, shows the menu
// after the logo, labels the start button "Start" or "Continue" from the saved game-info record
// and, once pressed, continues in the camp or starts the story. The menu has no game cycle: the
// presenter runs its own start (when it starts) and finish (when it is destroyed).
class MainMenuPresenter : public Engine::Component {
public:
    // The build index of the first game scene (Evacuation): a game saved there starts over.
    static constexpr int FIRST_GAME_SCENE_INDEX = 6;

    bool IsGameStarted() const noexcept { return _isGameStarted; }
    int LastSceneIndex() const noexcept { return _lastSceneIndex; }

    static void Register(Engine::TypeBuilder<MainMenuPresenter> type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine StartMenu();
    void OnStartGame();
    void OnFinishGame();
    void SetupStartButton();
    void ReadSave();
    void OnStartButtonClicked();
    void OnSettingsButtonClicked();
    void OnSettingsClosed();
    void OnLanguageChanged(const std::string& language);

    std::weak_ptr<Modules::BaseUI::SimpleTextButton> _startButton;
    std::weak_ptr<Engine::GameObject> _startGameCamera;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _settingsButton;
    float _showMainMenuUIDelay = 0.0f;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _mainMenuView;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _logoView;
    std::weak_ptr<Game::Settings::SettingsView> _settingsView;
    std::weak_ptr<VersionView> _versionView;
    bool _isGameStarted = false;
    int _lastSceneIndex = -1;

    bool _started = false;
    bool _followingLanguage = false;
    // What OnEnable subscribed to, so OnDisable undoes exactly that.
    std::weak_ptr<Modules::BaseUI::SimpleTextButton> _subscribedStart;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _subscribedSettings;
    std::weak_ptr<Game::Settings::SettingsView> _subscribedSettingsView;
    std::weak_ptr<Modules::BaseUI::BaseUIView> _subscribedMenuView;
};

} // namespace App
