#pragma once

namespace App {

// The build indices that code names; 3, 4 and 5 have no member. A recorded scene that is not
// loaded is -1, which no member names either.
enum class SceneType : int {
    Bootstrap = 0,
    MainMenu = 1,
    Camp = 2,
    Evacuation = 6,
    GasStation = 7,
    Observatory_Outside = 8,
    Observatory_Inside = 9,
    Hospital_Outside = 10,
    Hospital_Inside = 11,
    Hospital_Roof = 12,
    Hospital_Pool = 13,
};

} // namespace App
