#include "Engine/Core/ConsoleText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace Engine {
namespace {

constexpr std::string_view OPEN = "<color=";
constexpr std::string_view CLOSE = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA" (the alpha is dropped): the escape that sets it, or empty if malformed.
std::string ColourEscape(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return {};
    if (value[0] != '#') return {};
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        const int high = HexDigit(value[1 + 2 * i]), low = HexDigit(value[2 + 2 * i]);
        if (high < 0 || low < 0) return {};
        rgb[i] = high * 16 + low;
    }
    if (value.size() == 9 && (HexDigit(value[7]) < 0 || HexDigit(value[8]) < 0)) return {};
    return "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]) + "m";
}

} // namespace

std::string ConsoleText(std::string_view message, bool colours) {
    std::string out;
    out.reserve(message.size());
    std::vector<std::string> open; // escapes of the tags opened and not yet closed
    std::size_t i = 0;
    while (i < message.size()) {
        if (message.compare(i, OPEN.size(), OPEN) == 0) {
            const std::size_t end = message.find('>', i + OPEN.size());
            if (end != std::string_view::npos) {
                std::string escape = ColourEscape(message.substr(i + OPEN.size(), end - i - OPEN.size()));
                if (!escape.empty()) {
                    if (colours) out += escape;
                    open.push_back(std::move(escape));
                    i = end + 1;
                    continue;
                }
            }
        } else if (!open.empty() && message.compare(i, CLOSE.size(), CLOSE) == 0) {
            open.pop_back();
            if (colours) out += open.empty() ? std::string("\x1b[39m") : open.back();
            i += CLOSE.size();
            continue;
        }
        out += message[i++];
    }
    if (colours && !open.empty()) out += "\x1b[39m";
    return out;
}

bool ConsoleShowsColours() {
    if (std::getenv("NO_COLOR") != nullptr) return false;
    const char* term = std::getenv("TERM");
    if (term == nullptr || std::strcmp(term, "dumb") == 0) return false;
    return isatty(fileno(stderr)) == 1;
}

} // namespace Engine
