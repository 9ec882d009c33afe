/*
 * Joins the language and aim-mode presenters into one tab and forwards the start and finish calls
 * to both. Enable and Disable control only the language subscription, while OnInitGame and
 * OnFinishGame handle the dropdowns, so the two pairs work independently of each other.
 */
#include "Game/App/Settings/GameSettingsPresenter.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"

namespace Game::Settings {

namespace {
using LanguageListener = Engine::Action<const std::string&>;
}

// Drops the language subscription, which is bound to this object; the aim-mode member releases its
// dropdown in its own destructor.
GameSettingsPresenter::~GameSettingsPresenter() { Disable(); }

void GameSettingsPresenter::Show() {
    if (auto content = _content.lock()) content->SetActive(true);
}

void GameSettingsPresenter::Hide() {
    if (auto content = _content.lock()) content->SetActive(false);
}

void GameSettingsPresenter::Enable() {
    // The flag keeps repeated calls from subscribing twice, so a single Disable is enough to undo
    // them.
    if (_enabled) return;
    _enabled = true;
    Engine::Localization::Instance().OnLanguageChanged.Subscribe(
        LanguageListener::Bind<&GameSettingsPresenter::OnLanguageChanged>(this));
}

void GameSettingsPresenter::Disable() {
    if (!_enabled) return;
    _enabled = false;
    Engine::Localization::Instance().OnLanguageChanged.Unsubscribe(
        LanguageListener::Bind<&GameSettingsPresenter::OnLanguageChanged>(this));
}

void GameSettingsPresenter::OnInitGame() {
    _languageSettingsPresenter.OnInitGame();
    _aimModeSettingsPresenter.OnInitGame();
}

void GameSettingsPresenter::OnFinishGame() {
    _languageSettingsPresenter.OnFinishGame();
    _aimModeSettingsPresenter.OnFinishGame();
}

// The new language name is not needed, since Relabel fetches its texts from the localisation
// itself.
void GameSettingsPresenter::OnLanguageChanged(const std::string&) { _aimModeSettingsPresenter.Relabel(); }

void GameSettingsPresenter::Register(Engine::TypeBuilder<GameSettingsPresenter> type) {
    type.Field("content", &GameSettingsPresenter::_content)
        .Field("aimModeSettingsPresenter", &GameSettingsPresenter::_aimModeSettingsPresenter)
        .Field("languageSettingsPresenter", &GameSettingsPresenter::_languageSettingsPresenter);
}

static const Engine::TypeRegistration<GameSettingsPresenter> s_type{"Game::Settings::GameSettingsPresenter"};

} // namespace Game::Settings
