/*
 * Converts colour tags in log text to terminal escapes, or strips them, in one left-to-right pass.
 * A stack of open colours lets a closing tag restore the enclosing one.
 */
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

struct Rgb {
    int r, g, b;
};

// "#RRGGBB" or "#RRGGBBAA" (the alpha is dropped); false if malformed.
bool ParseColour(std::string_view value, Rgb& colour) {
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        // For "#FF2400", i = 1 reads '2' and '4' at indexes 3 and 4, giving 2 * 16 + 4 = 36.
        const int high = HexDigit(value[1 + 2 * i]), low = HexDigit(value[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        rgb[i] = high * 16 + low;
    }
    // The alpha digits are dropped but must still be hex, or the whole tag counts as malformed.
    if (value.size() == 9 && (HexDigit(value[7]) < 0 || HexDigit(value[8]) < 0)) return false;
    colour = {rgb[0], rgb[1], rgb[2]};
    return true;
}

void AppendNumber(std::string& out, int value) {
    // Room for three digits, which is enough for colour parts of 0..255. Digits come out lowest
    // first and are appended in reverse; the do-while makes 0 yield one digit.
    char digits[3];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (count > 0) out += digits[--count];
}

// The escape that sets the colour.
void AppendEscape(std::string& out, const Rgb& colour) {
    out += "\x1b[38;2;";
    AppendNumber(out, colour.r);
    out += ';';
    AppendNumber(out, colour.g);
    out += ';';
    AppendNumber(out, colour.b);
    out += 'm';
}

} // namespace

void ConsoleText(std::string_view message, bool colours, std::string& out) {
    // The output is cleared before the message is read, so `message` must not view `out`'s own
    // buffer.
    out.clear();
    // The colours of the tags opened and not yet closed; kept between lines for its capacity.
    thread_local std::vector<Rgb> open;
    // An earlier call on this thread may have left unclosed colours here.
    open.clear();
    std::size_t i = 0;
    while (i < message.size()) {
        if (message.compare(i, OPEN.size(), OPEN) == 0) {
            const std::size_t end = message.find('>', i + OPEN.size());
            Rgb colour{};
            // For "<color=#FF2400>" at i = 0, end is 14 and the value is 14 - 0 - 7 = 7 characters
            // long. A malformed tag falls through and is copied as text, character by character.
            if (end != std::string_view::npos && ParseColour(message.substr(i + OPEN.size(), end - i - OPEN.size()), colour)) {
                if (colours) AppendEscape(out, colour);
                // Pushed even when colours are off, so the matching closing tag is recognised and
                // stripped too.
                open.push_back(colour);
                i = end + 1;
                continue;
            }
        } else if (!open.empty() && message.compare(i, CLOSE.size(), CLOSE) == 0) {
            // Popped first, so back() is then the enclosing colour. A closing tag with nothing
            // open never gets here and stays as text.
            open.pop_back();
            if (colours) {
                if (open.empty())
                    out += "\x1b[39m";
                else
                    AppendEscape(out, open.back());
            }
            i += CLOSE.size();
            continue;
        }
        out += message[i++];
    }
    // Resets the colour after unclosed tags, so it does not run into later terminal output.
    if (colours && !open.empty()) out += "\x1b[39m";
}

std::string ConsoleText(std::string_view message, bool colours) {
    std::string out;
    out.reserve(message.size());
    ConsoleText(message, colours, out);
    return out;
}

bool ConsoleShowsColours() {
    // Only the variable's presence counts; even an empty NO_COLOR turns colours off.
    if (std::getenv("NO_COLOR") != nullptr) return false;
    const char* term = std::getenv("TERM");
    if (term == nullptr || std::strcmp(term, "dumb") == 0) return false;
    return isatty(fileno(stderr)) == 1;
}

} // namespace Engine
