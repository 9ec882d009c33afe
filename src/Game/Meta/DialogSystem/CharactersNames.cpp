/*
 * Turns a character number into its name through a table indexed by the enum value, or into
 * decimal text for a number outside 0 to 16.
 */
#include "Game/Meta/DialogSystem/CharactersNames.h"

#include <iterator>
#include <string>

namespace Game::Meta {

const char* ToString(CharactersNames name) {
    static const char* const names[] = {"Alex",   "Alice", "Basil",   "Cheryl", "Felix", "George",
                                        "Lisa",   "Masato", "Max",    "PapaSam", "Polly", "Roman",
                                        "Ruth",   "Stefan", "Tate",   "Yakov",  "FelixSick"};
    const int index = static_cast<int>(name);
    if (index >= 0 && index < static_cast<int>(std::size(names))) return names[index];
    // Each thread has one such buffer, so its next out-of-range call overwrites the returned text.
    static thread_local std::string number;
    number = std::to_string(index);
    return number.c_str();
}

} // namespace Game::Meta
