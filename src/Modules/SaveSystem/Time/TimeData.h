#pragma once

#include <string>

namespace Modules::SaveSystem {

// The time of the last save, in game.save as "TimeData".
struct TimeData {
    std::string LastSaveTime;
};

} // namespace Modules::SaveSystem
