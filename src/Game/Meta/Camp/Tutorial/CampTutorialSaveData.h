#pragma once

namespace Game::Meta {

// The camp tutorial's record in game.save: the index of the last finished step.
struct CampTutorialSaveData {
    int Index = 0;
};

} // namespace Game::Meta
