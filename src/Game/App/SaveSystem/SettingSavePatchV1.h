#pragma once

#include "Modules/SaveSystem/Patches/ScriptablePatch.h"

namespace Game::App::SaveSystem {

// Moves "LanguageIndex" out of "SettingsSaveData" into a "LanguageSaveData" record.
class SettingSavePatchV1 : public Modules::SaveSystem::ScriptablePatch {
public:
    Engine::Task<bool> Apply(Modules::SaveSystem::GameState& state) override;
};

} // namespace Game::App::SaveSystem
