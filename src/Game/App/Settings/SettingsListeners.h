#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/UI/Dropdown.h"
#include "Modules/BaseUI/ProgressBars/SettingsProgressBar.h"

namespace Game::Settings {

// A presenter follows one widget with one listener: Listen moves the listener off the widget it
// was on (so a second initialisation reacts once to a change), StopListening undoes it at the
// presenter's finish. `subscribed` remembers the widget, weakly.

inline void StopListening(std::weak_ptr<Engine::UI::Dropdown>& subscribed, const Engine::Action<int>& listener) {
    if (auto dropdown = subscribed.lock()) dropdown->OnValueChanged().RemoveListener(listener);
    subscribed.reset();
}

inline void Listen(std::weak_ptr<Engine::UI::Dropdown>& subscribed, const std::shared_ptr<Engine::UI::Dropdown>& dropdown,
                   const Engine::Action<int>& listener) {
    StopListening(subscribed, listener);
    if (!dropdown) return;
    dropdown->OnValueChanged().AddListener(listener);
    subscribed = dropdown;
}

inline void StopListening(std::weak_ptr<Modules::BaseUI::SettingsProgressBar>& subscribed, const Engine::Action<float>& listener) {
    if (auto bar = subscribed.lock()) bar->OnValueChanged.Unsubscribe(listener);
    subscribed.reset();
}

inline void Listen(std::weak_ptr<Modules::BaseUI::SettingsProgressBar>& subscribed,
                   const std::shared_ptr<Modules::BaseUI::SettingsProgressBar>& bar, const Engine::Action<float>& listener) {
    StopListening(subscribed, listener);
    if (!bar) return;
    bar->OnValueChanged.Subscribe(listener);
    subscribed = bar;
}

} // namespace Game::Settings
