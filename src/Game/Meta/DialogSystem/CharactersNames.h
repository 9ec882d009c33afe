#pragma once

namespace Game::Meta {

// The camp's characters. The numbers are stored in configuration data.
enum class CharactersNames : int {
    Alex = 0,
    Alice = 1,
    Basil = 2,
    Cheryl = 3,
    Felix = 4,
    George = 5,
    Lisa = 6,
    Masato = 7,
    Max = 8,
    PapaSam = 9,
    Polly = 10,
    Roman = 11,
    Ruth = 12,
    Stefan = 13,
    Tate = 14,
    Yakov = 15,
    FelixSick = 16,
};

// The member's name ("PapaSam"); the number for a value that is none of them.
const char* ToString(CharactersNames name);

} // namespace Game::Meta
