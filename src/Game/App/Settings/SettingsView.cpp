/*
 * Connects the settings screen's tabs, close button and clear-save button to the Game, Graphics
 * and Music presenters. Opening the screen subscribes the live widgets and selects the first tab;
 * a tab click then moves the selection and swaps the visible presenter. Loading runs separately as
 * a coroutine, which fills lists once the saved settings have been read. Widgets are held weakly
 * and locked at each use, so one that has gone is skipped.
 */
#include "Game/App/Settings/SettingsView.h"

#include "Engine/Data/TypeRegistration.h"
#include "Game/App/AppContext.h"
#include "Game/App/Settings/SettingsSaveController.h"
#include "Game/Codegen/Context/AppContextAPI.h"
#include "Game/Utils/P.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace Game::Settings {

namespace {
using TabListener = Engine::Action<SettingTabView&>;
using ClickListener = Engine::Action<>;
} // namespace

// The button is looked up at each call, so the event object stays usable when the button is
// replaced; with no live button the action is not stored anywhere and the call does nothing.
void SettingsView::CloseClickedEvent::Subscribe(const Engine::Action<>& action) {
    if (auto button = _owner._closeButton.lock()) button->OnClicked.Subscribe(action);
}

void SettingsView::CloseClickedEvent::Unsubscribe(const Engine::Action<>& action) {
    if (auto button = _owner._closeButton.lock()) button->OnClicked.Unsubscribe(action);
}

// Created here because the header only forward-declares SettingsSaveController, and make_unique
// needs the full type.
SettingsView::SettingsView() : _settingsSaveController(std::make_unique<Game::Settings::SettingsSaveController>()) {}

// Defaulted here and not in the header: destroying the unique_ptr also needs the complete
// SettingsSaveController.
SettingsView::~SettingsView() = default;

Engine::Task<> SettingsView::OnInitGame() {
    // Kept alive across the load; a view destroyed meanwhile builds nothing.
    auto self = std::static_pointer_cast<SettingsView>(shared_from_this());
    P::Log("<color=#F8FF00>SV start await</color>");
    co_await self->_settingsSaveController->LoadSettings();
    P::Log("<color=#F8FF00>SV end await</color>");
    if (!Engine::IsAlive(self)) co_return;
    self->_gameSettingsPresenter.OnInitGame();
    self->_graphicsSettingsPresenter.OnInitGame();
}

void SettingsView::OnStartGame() {
    _graphicsSettingsPresenter.OnStartGame();
    _musicSettingsPresenter.OnStartGame();
}

void SettingsView::OnFinishGame() {
    _gameSettingsPresenter.OnFinishGame();
    _graphicsSettingsPresenter.OnFinishGame();
    _musicSettingsPresenter.OnFinishGame();
}

// The base goes first here and last in OnDisable, so the two methods nest. Tabs that have expired
// are neither subscribed nor remembered.
void SettingsView::OnEnable() {
    BaseUIView::OnEnable();
    for (const auto& reference : _settingsTabViews) {
        if (auto tab = reference.lock()) {
            tab->OnViewClicked.Subscribe(TabListener::Bind<&SettingsView::OnTabClicked>(this));
            _subscribedTabs.push_back(tab);
        }
    }
    SelectFirstTab();
    if (auto button = _clearSaveButton.lock()) {
        button->OnClicked.Subscribe(ClickListener::Bind<&SettingsView::OnClearSaveClicked>(this));
        _subscribedClearSave = button;
    }
    _gameSettingsPresenter.Enable();
    _graphicsSettingsPresenter.Enable();
}

// Each Unsubscribe gets a newly bound action, so the method and object must be the same as those
// bound in OnEnable for it to match.
void SettingsView::OnDisable() {
    for (const auto& reference : _subscribedTabs)
        if (auto tab = reference.lock()) tab->OnViewClicked.Unsubscribe(TabListener::Bind<&SettingsView::OnTabClicked>(this));
    _subscribedTabs.clear();
    if (auto button = _subscribedClearSave.lock())
        button->OnClicked.Unsubscribe(ClickListener::Bind<&SettingsView::OnClearSaveClicked>(this));
    _subscribedClearSave.reset();
    _gameSettingsPresenter.Disable();
    _graphicsSettingsPresenter.Disable();
    BaseUIView::OnDisable();
}

// Unselects every live tab, since OnTabClicked only unselects the remembered one and nothing is
// remembered on the first opening. With an empty list no presenter is touched.
void SettingsView::SelectFirstTab() {
    for (const auto& reference : _settingsTabViews)
        if (auto tab = reference.lock()) tab->Unselect();
    if (_settingsTabViews.empty()) return;
    if (auto first = _settingsTabViews.front().lock()) OnTabClicked(*first);
}

void SettingsView::OnTabClicked(SettingTabView& tab) {
    if (auto selected = _selectedTab.lock()) selected->Unselect();
    // The click hands over a reference, so the tab's own shared pointer is recovered and cast back
    // to its type. It is stored weakly: the selection does not keep a tab alive.
    _selectedTab = std::static_pointer_cast<SettingTabView>(std::dynamic_pointer_cast<SettingTabView>(tab.shared_from_this()));
    tab.Select();
    // Hiding all three first means the code need not know which was showing; clicking the current
    // tab again just hides and reshows its presenter.
    _gameSettingsPresenter.Hide();
    _graphicsSettingsPresenter.Hide();
    _musicSettingsPresenter.Hide();
    switch (tab.TabType()) {
    case SettingsTabType::Music:
        _musicSettingsPresenter.Show();
        break;
    case SettingsTabType::Graphics:
        _graphicsSettingsPresenter.Show();
        break;
    // Takes the Game tab and also a value outside the enum: a tab configured with 3 would show the
    // Game settings.
    default:
        _gameSettingsPresenter.Show();
        break;
    }
}

void SettingsView::OnClearSaveClicked() {
    if (auto notify = _craftNotifyView.lock()) notify->Show();
    std::shared_ptr<::App::AppContext> context = ::App::AppContext::Instance();
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> manager;
    // The checks run left to right, so the context is dereferenced only once it is known to be
    // non-null. The last test covers a successful lookup that still yields no manager.
    if (!context || !Corvel::Contexts::AppContextAPI::TryGetSaveLoadManager(*context, manager) || !manager) {
        P::LogWarning("There is no game save manager: the game save is not cleared.");
        return;
    }
    // Clears the game manager's repository; the settings have a manager of their own and stay.
    manager->GameRepository().ClearSave();
}

void SettingsView::Register(Engine::TypeBuilder<SettingsView> type) {
    type.Base<Modules::BaseUI::BaseUIView>()
        .Field("settingsTabViews", &SettingsView::_settingsTabViews)
        .Field("closeButton", &SettingsView::_closeButton)
        .Field("clearSaveButton", &SettingsView::_clearSaveButton)
        .Field("gameSettingsPresenter", &SettingsView::_gameSettingsPresenter)
        .Field("graphicsSettingsPresenter", &SettingsView::_graphicsSettingsPresenter)
        .Field("musicSettingsPresenter", &SettingsView::_musicSettingsPresenter)
        .Field("craftNotifyView", &SettingsView::_craftNotifyView);
}

static const Engine::TypeRegistration<SettingsView> s_type{"Game::Settings::SettingsView"};

} // namespace Game::Settings
