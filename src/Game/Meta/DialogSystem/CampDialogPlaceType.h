#pragma once

namespace Game::Meta {

// The five places of the camp where dialogs are performed. The numbers are stored in data.
enum class CampDialogPlaceType : int {
    Bus = 0,
    Armory = 1,
    AssemblyStation = 2,
    Infirmary = 3,
    Pickup = 4,
};

// The member's name ("AssemblyStation"); the number for a value that is none of them.
const char* ToString(CampDialogPlaceType place);

} // namespace Game::Meta
