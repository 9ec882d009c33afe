/*
 * Keeps a dropdown and the static aim mode in step. OnInitGame shows the stored mode and then
 * listens; a user's choice goes through OnDropdownChanged, which stores it, raises the event and
 * saves. SetAimModeIndex alone neither raises the event nor saves.
 */
#include "Game/App/Settings/AimModeSettingsPresenter.h"

#include "Engine/Data/TypeRegistration.h"
#include "Engine/Localization/Localization.h"
#include "Game/App/Settings/SettingsListeners.h"
#include "Game/App/Settings/SettingsSaver.h"

namespace Game::Settings {

namespace {
using Listener = Engine::Action<int>;
}

// The listener is bound to this object, so it must be removed before the object goes away.
AimModeSettingsPresenter::~AimModeSettingsPresenter() { OnFinishGame(); }

void AimModeSettingsPresenter::OnFinishGame() {
    StopListening(_subscribedDropdown, Listener::Bind<&AimModeSettingsPresenter::OnDropdownChanged>(this));
}

void AimModeSettingsPresenter::Relabel() {
    auto dropdown = _aimModeDropdown.lock();
    if (!dropdown) return;
    Engine::Localization& localization = Engine::Localization::Instance();
    // The option order must match the AimMode values, Auto 0 and Manual 1, because the enum is
    // cast straight to a dropdown index.
    dropdown->SetOptions({{localization.GetText("UI.AimMode_Auto"), nullptr}, {localization.GetText("UI.AimMode_Manual"), nullptr}});
    dropdown->RefreshShownValue();
}

void AimModeSettingsPresenter::OnInitGame() {
    Relabel();
    auto dropdown = _aimModeDropdown.lock();
    if (!dropdown) return;
    dropdown->SetValue(static_cast<int>(s_aimModeIndex));
    dropdown->RefreshShownValue();
    Listen(_subscribedDropdown, dropdown, Listener::Bind<&AimModeSettingsPresenter::OnDropdownChanged>(this));
}

void AimModeSettingsPresenter::SetAimModeIndex(int index) {
    Relabel();
    // Indices 1 and 5 give Manual; 0 and -3 give Auto.
    s_aimModeIndex = index > 0 ? AimMode::Manual : AimMode::Auto;
    if (auto dropdown = _aimModeDropdown.lock()) dropdown->SetValueWithoutNotify(static_cast<int>(s_aimModeIndex));
}

void AimModeSettingsPresenter::OnDropdownChanged(int index) {
    SetAimModeIndex(index);
    // The mode is already stored here, so listeners that call GetAimMode see the new one.
    OnAimModeChanged_Event.Invoke(s_aimModeIndex);
    SettingsSaver::Save();
}

void AimModeSettingsPresenter::Register(Engine::TypeBuilder<AimModeSettingsPresenter> type) {
    type.Field("aimModeDropdown", &AimModeSettingsPresenter::_aimModeDropdown);
}

static const Engine::TypeRegistration<AimModeSettingsPresenter> s_type{"Game::Settings::AimModeSettingsPresenter"};

} // namespace Game::Settings
