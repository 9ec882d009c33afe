#pragma once

namespace Game::Meta {

// The pause of a full-screen reading panel (a note, the rating prompt): the battle HUD goes at
// once, control is taken, the blur shows and the game pauses; End gives all of it back.
class ReadingPause {
public:
    ReadingPause() = delete;

    static void Begin();
    static void End();
};

} // namespace Game::Meta
