#pragma once

#include <string>
#include <vector>

#include "Game/Meta/DialogSystem/CampDialogSaveData.h"
#include "Game/Meta/DialogSystem/CharactersNames.h"

namespace Game::Meta {

// The camp dialogs' state in game.save, under "CampDialogsSaveData": the characters in the camp
// in joining order, the waiting and held dialogs in priority order and the retired ids.
struct CampDialogsSaveData {
    std::vector<CharactersNames> OpenedHeroes;
    std::vector<CampDialogSaveData> ActiveDialogs;
    std::vector<std::string> RemovedDialogs;
};

} // namespace Game::Meta
