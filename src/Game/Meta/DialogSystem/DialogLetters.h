#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Game::Meta {

// The letters of a UTF-8 text, each one code point (a broken sequence counts byte by byte), so
// dialogs type and count Cyrillic texts letter by letter.
inline std::vector<std::string_view> SplitLetters(std::string_view text) {
    std::vector<std::string_view> letters;
    letters.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + length > text.size()) length = 1;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        letters.push_back(text.substr(i, length));
        i += length;
    }
    return letters;
}

} // namespace Game::Meta
