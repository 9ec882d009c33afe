#pragma once

#include <string>
#include <vector>

#include "Modules/SaveSystem/Patches/ScriptablePatch.h"

namespace Game::App::SaveSystem {

struct RenameEntry {
    std::string OldId;
    std::string NewId;
};

// Renames location quest ids inside "GlobalQuestsData"; an id takes the first entry whose
// OldId equals it exactly. Logs nothing.
class RenameMultipleLocationQuestsPatch : public Modules::SaveSystem::ScriptablePatch {
public:
    Engine::Task<bool> Apply(Modules::SaveSystem::GameState& state) override;

    std::vector<RenameEntry>& RenameEntries() { return _renameEntries; }

    static void Register(Engine::TypeBuilder<RenameMultipleLocationQuestsPatch> type) {
        type.Field("renameEntries", &RenameMultipleLocationQuestsPatch::_renameEntries);
    }

private:
    std::vector<RenameEntry> _renameEntries;
};

} // namespace Game::App::SaveSystem
