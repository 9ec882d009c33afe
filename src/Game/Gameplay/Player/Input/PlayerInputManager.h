#pragma once

namespace Game::Core {

// The scene's input reader. IsDesktop marks keyboard-and-mouse play for the whole run; every
// gameplay scene clears it when it is created.
class PlayerInputManager {
public:
    static inline bool IsDesktop = false;
};

} // namespace Game::Core
