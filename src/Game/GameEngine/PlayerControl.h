#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

namespace Game::GameEngine {

// Takes the controls away from the player and gives them back, for dialogs, notes, tutorials and
// cutscenes; every operation works on the current gameplay context and does nothing where its
// service or the player is missing.
class PlayerControl : public Engine::Component {
public:
    static void EnableControl();
    static void DisableControl();
    static void ResumePlayerInput();
    static void StopPlayerInput();
    static void PauseEnemies();
    static void UnpauseEnemies();
    static void EnablePlayerModel();
    static void DisablePlayerModel();
    static void ChangePlayerPosition(const std::shared_ptr<Engine::Transform>& target);
    static void EnableWeapon();
    static void DisableWeapon();
    static void DisableAbility();
    // Shows the lose view.
    static void DeathScreen();
};

} // namespace Game::GameEngine
