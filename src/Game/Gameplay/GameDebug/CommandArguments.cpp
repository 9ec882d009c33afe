/*
 * Converts console text to numbers and back without using the locale. Both parsers share one
 * template and write the caller's value only on full success, so a refused text leaves it
 * unchanged.
 */
#include "Game/Gameplay/GameDebug/CommandArguments.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Game::Gameplay::GameDebug {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Without the surrounding white space and a leading "+", which from_chars does not take.
std::string_view Number(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // "+5" becomes "5". "+-5", "++5" and a lone "+" keep their sign, so from_chars refuses them.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class T>
bool Parse(std::string_view text, T& value) {
    text = Number(text);
    if (text.empty()) return false;
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Stopping early is a failure too: "12abc" ends at the "a". 3000000000 read as an int reports
    // an out-of-range error.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

} // namespace

bool CommandArguments::TryParseInt(std::string_view text, int& value) { return Parse(text, value); }

bool CommandArguments::TryParseFloat(std::string_view text, float& value) {
    float parsed = 0.0f;
    // from_chars itself accepts "nan" and "inf", hence the extra test.
    if (!Parse(text, parsed) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::string CommandArguments::FormatFloat(float value) { return fmt::format("{0}", value); }

} // namespace Game::Gameplay::GameDebug
