#pragma once

#include <string>
#include <vector>

#include "Game/Meta/DialogSystem/PhraseData.h"

namespace Game::Meta {

// A parsed dialog text: its type ("Dialog", "AutoDialog", or empty without a header) and its
// phrases in text order.
struct DialogData {
    std::string DialogType;
    std::vector<PhraseData> Phrases;
};

} // namespace Game::Meta
