#pragma once

#include <memory>
#include <string>

#include "Engine/Rendering/Sprite.h"

namespace Game::Meta {

// One phrase of a parsed dialog: the portrait, whether it comes over the radio, the speaker's
// localised name and the text.
struct PhraseData {
    std::shared_ptr<Engine::Sprite> Avatar;
    bool Transmitter = false;
    std::string Name;
    std::string Phrase;
};

} // namespace Game::Meta
