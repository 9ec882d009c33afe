#pragma once

#include <string>

namespace Modules::BaseUI {

enum class MenuType : int {
    None = 0,
    Main = 1,
    Lose = 2,
    Win = 3,
    GameMenu = 4,
    AdsLose = 5,
};

// The member's name; a value that names no member gives its number.
std::string ToString(MenuType type);

} // namespace Modules::BaseUI
