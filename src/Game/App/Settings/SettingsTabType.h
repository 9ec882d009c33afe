/*
 * Names the settings tabs whose value picks the presenter shown.
 */
#pragma once

namespace Game::Settings {

enum class SettingsTabType { Game = 0, Graphics = 1, Music = 2 };

} // namespace Game::Settings
