#pragma once

#include "Engine/Core/Object.h"

namespace Game::Settings {

// The settings screen view.
class SettingsView : public virtual Engine::Object {};

} // namespace Game::Settings
