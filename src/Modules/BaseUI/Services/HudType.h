#pragma once

#include <string>

namespace Modules::BaseUI {

enum class HudType : int {
    None = 0,
    Qualified = 1,
    Progress = 2,
    Goal = 3,
    Stopwatch = 4,
    Title = 5,
    Spectator = 7,
    Finish = 8,
};

// The member's name; a value that names no member gives its number.
std::string ToString(HudType type);

} // namespace Modules::BaseUI
