#pragma once

#include <vector>

#include "Game/Meta/Notes/NoteSaveData.h"

namespace Game::Meta {

// The unlocked notes in game.save, under "NotesSaveData", in unlock order.
struct NotesSaveData {
    std::vector<NoteSaveData> NotesList;
};

} // namespace Game::Meta
