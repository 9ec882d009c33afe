#pragma once

#include "Modules/SaveSystem/Patches/ScriptablePatch.h"

namespace Game::App::SaveSystem {

// Adds "AimModeIndex": 0 to a "SettingsSaveData" record that lacks it.
class SettingSavePatchV2 : public Modules::SaveSystem::ScriptablePatch {
public:
    Engine::Task<bool> Apply(Modules::SaveSystem::GameState& state) override;
};

} // namespace Game::App::SaveSystem
