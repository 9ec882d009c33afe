#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Tasks/Task.h"
#include "Game/App/Settings/GameSettingsPresenter.h"
#include "Game/App/Settings/GraphicsSettingsPresenter.h"
#include "Game/App/Settings/MusicSettingsPresenter.h"
#include "Game/App/Settings/SettingTabView.h"
#include "Game/Meta/Inventory/Craft/UI/CraftNotifyView.h"
#include "Modules/BaseUI/BaseUIView.h"
#include "Modules/BaseUI/SimpleButton.h"

namespace Game::Settings {

class SettingsSaveController;

// The settings screen of the main menu and of every gameplay scene (context key 52), with the
// Game, Graphics and Music tabs. Its owner awaits OnInitGame (loads settings.save and builds the
// lists), then calls OnStartGame (binds the bars); OnFinishGame unbinds the bars and dropdowns.
// Each widget is followed once, however often those run. Every change the
// player makes is applied at once and saved.
class SettingsView : public Modules::BaseUI::BaseUIView {
public:
    // The close button's click: subscribing subscribes to the button.
    class CloseClickedEvent {
    public:
        explicit CloseClickedEvent(SettingsView& owner) : _owner(owner) {}
        CloseClickedEvent(const CloseClickedEvent&) = delete;
        CloseClickedEvent& operator=(const CloseClickedEvent&) = delete;
        void Subscribe(const Engine::Action<>& action);
        void Unsubscribe(const Engine::Action<>& action);

    private:
        SettingsView& _owner;
    };

    CloseClickedEvent OnCloseClicked{*this};

    SettingsView();
    ~SettingsView() override;

    Engine::Task<> OnInitGame();
    void OnStartGame();
    void OnFinishGame();

    Game::Settings::SettingsSaveController& SettingsSaveController() { return *_settingsSaveController; }
    Game::Settings::GameSettingsPresenter& GameSettingsPresenter() noexcept { return _gameSettingsPresenter; }
    Game::Settings::GraphicsSettingsPresenter& GraphicsSettingsPresenter() noexcept { return _graphicsSettingsPresenter; }
    Game::Settings::MusicSettingsPresenter& MusicSettingsPresenter() noexcept { return _musicSettingsPresenter; }
    std::shared_ptr<SettingTabView> SelectedTab() const { return _selectedTab.lock(); }

    static void Register(Engine::TypeBuilder<SettingsView> type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SelectFirstTab();
    void OnTabClicked(SettingTabView& tab);
    void OnClearSaveClicked();

    std::vector<std::weak_ptr<SettingTabView>> _settingsTabViews;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _closeButton;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _clearSaveButton;
    Game::Settings::GameSettingsPresenter _gameSettingsPresenter;
    Game::Settings::GraphicsSettingsPresenter _graphicsSettingsPresenter;
    Game::Settings::MusicSettingsPresenter _musicSettingsPresenter;
    std::unique_ptr<Game::Settings::SettingsSaveController> _settingsSaveController;
    std::weak_ptr<Game::Meta::CraftNotifyView> _craftNotifyView;
    std::weak_ptr<SettingTabView> _selectedTab;
    // What OnEnable subscribed to, so OnDisable undoes exactly that.
    std::vector<std::weak_ptr<SettingTabView>> _subscribedTabs;
    std::weak_ptr<Modules::BaseUI::SimpleButton> _subscribedClearSave;
};

} // namespace Game::Settings
