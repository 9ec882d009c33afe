#pragma once

#include "Engine/Math/LayerMask.h"

namespace Game::Core {

// Numbers several subsystems share, and two process-wide values.
class GameConstants {
public:
    static constexpr float DEATH_SPEED = 2.0f;
    static constexpr int MAX_HERO_RANK = 5;
    static constexpr int DAY_SECONDS = 86400;
    static constexpr int TEST_DAY_SECONDS = 30;
    static constexpr float DESPAWN_DELAY = 3.0f;
    static constexpr int HOSPITAL_ACCELERATE_HARD_CURRENCY_COST = 15;
    static constexpr int ASSEMBLY_STATION_ACCELERATE_HARD_CURRENCY_COST = 15;

    // The ground and wall mask of the enemies' jump and grip moves: the layers "Default" and
    // "MainWall". Read from the layer names each time, so it holds once the project's names are
    // loaded at start-up whatever touched it before.
    static int s_SurfaceMask() { return Engine::LayerMask::GetMask({"Default", "MainWall"}); }

    // While set, the player's ray shots deal 10000 damage; the console flips it and every
    // gameplay scene clears it when it is created.
    static inline bool s_IsGodMode = false;
};

} // namespace Game::Core
