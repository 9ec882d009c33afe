/*
 * Decodes UTF-8 one code point at a time while style tags change the current style. Next first
 * swallows any run of tags at the position through ReadTag, then decodes one character and hands
 * out the style in force. Colours and sizes nest through small stacks, while bold and italic fall
 * straight back to the base style. A tag that cannot be read changes nothing, so its '<' comes out
 * as an ordinary character.
 */
#include "Engine/Presentation/RichText.h"

#include <charconv>

namespace Engine::Presentation {

namespace {

int Hex(char c) noexcept
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two digits make one channel: FF8000 gives 1, 128/255 (about 0.502) and 0, with alpha left at 1.
// `color` is written only on success.
bool ParseColor(std::string_view hex, Engine::Color& color) noexcept
{
    if (hex.size() != 6 && hex.size() != 8) return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = Hex(hex[i]), lo = Hex(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace

void RichText::Reset() noexcept
{
    _position = 0;
    _style = _base;
    _colorDepth = 0;
    _sizeDepth = 0;
}

void RichText::Seek(std::size_t position, const Style& style) noexcept
{
    _position = position;
    _style = style;
}

// Expects '<' at the position. Each failure returns before the style, the stacks or the position
// change, which lets Next draw the text as written.
bool RichText::ReadTag() noexcept
{
    const std::size_t close = _text.find('>', _position);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = _text.substr(_position + 1, close - _position - 1);
    if (tag == "b") {
        _style.bold = true;
    } else if (tag == "/b") {
        _style.bold = _base.bold;
    } else if (tag == "i") {
        _style.italic = true;
    } else if (tag == "/i") {
        _style.italic = _base.italic;
    } else if (tag.starts_with("color=#")) {
        Engine::Color color;
        if (!ParseColor(tag.substr(7), color)) return false;
        if (_colorDepth < 8) _colors[_colorDepth++] = _style.color;
        // The base alpha multiplies in, so text faded as a whole fades its coloured parts too:
        // alpha 80 (0.502) over a base of 0.5 gives 0.251.
        _style.color = {color.r, color.g, color.b, color.a * _base.color.a};
    } else if (tag == "/color") {
        _style.color = _colorDepth > 0 ? _colors[--_colorDepth] : _base.color;
    } else if (tag.starts_with("size=")) {
        float size = 0.0f;
        const auto value = tag.substr(5);
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The whole value must be a number, so "12px" is refused. The negated comparison turns
        // away NaN as well as zero and negatives.
        if (error != std::errc() || end != value.data() + value.size() || !(size > 0.0f)) return false;
        if (_sizeDepth < 8) _sizes[_sizeDepth++] = _style.size;
        _style.size = size;
    } else if (tag == "/size") {
        _style.size = _sizeDepth > 0 ? _sizes[--_sizeDepth] : _base.size;
    } else {
        return false;
    }
    _position = close + 1;
    return true;
}

bool RichText::Next(char32_t& codePoint, Style& style) noexcept
{
    while (_rich && _position < _text.size() && _text[_position] == '<' && ReadTag()) {
    }
    if (_position >= _text.size()) return false;
    const auto byte = static_cast<unsigned char>(_text[_position]);
    int length = 1;
    char32_t value = byte;
    // The lead byte sets the length and gives the top bits. F8 and above pass through the E0
    // branch with length 1 and are replaced further down.
    if (byte >= 0xF0 && byte < 0xF8) {
        length = 4;
        value = byte & 0x07u;
    } else if (byte >= 0xE0) {
        length = byte < 0xF0 ? 3 : 1;
        value = byte & 0x0Fu;
    } else if (byte >= 0xC0) {
        length = 2;
        value = byte & 0x1Fu;
    } else if (byte >= 0x80) {
        length = 1;
        value = 0xFFFD;
    }
    if (length > 1) {
        // A sequence cut off by the end of the text gives up one byte at a time, one U+FFFD each.
        if (_position + static_cast<std::size_t>(length) > _text.size()) {
            value = 0xFFFD;
            length = 1;
        } else {
            for (int i = 1; i < length; ++i) {
                const auto next = static_cast<unsigned char>(_text[_position + static_cast<std::size_t>(i)]);
                if ((next & 0xC0u) != 0x80u) {
                    value = 0xFFFD;
                    // Resumes at the byte that broke the sequence: E2 41 42 reads as U+FFFD, then
                    // "A", then "B".
                    length = i;
                    break;
                }
                // Each continuation byte adds six bits: C3 A9 starts at 3, and 3 * 64 + 0x29 is
                // U+00E9.
                value = (value << 6) | (next & 0x3Fu);
            }
        }
    } else if (byte >= 0xF8) {
        value = 0xFFFD;
    }
    _position += static_cast<std::size_t>(length);
    codePoint = value;
    style = _style;
    return true;
}

} // namespace Engine::Presentation
