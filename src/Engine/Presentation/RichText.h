#pragma once

#include <string_view>

#include "Engine/Math/Color.h"

namespace Engine::Presentation {

// Walks a UTF-8 text the way a UI text draws it: with rich text on, the tags <color=#RRGGBB>,
// <color=#RRGGBBAA>, <b>, <i>, <size=N> and their closing forms change the style and are not
// drawn; other text, and every tag with rich text off, is drawn as written. A broken UTF-8 byte
// reads as U+FFFD.
class RichText {
public:
    struct Style {
        Engine::Color color;
        bool bold = false;
        bool italic = false;
        float size = 0.0f;
    };

    RichText(std::string_view text, bool rich, Style base) noexcept : _text(text), _rich(rich), _base(base) { Reset(); }

    // The next code point to draw and its style; false at the end.
    bool Next(char32_t& codePoint, Style& style) noexcept;
    // Back to the start.
    void Reset() noexcept;
    std::size_t Position() const noexcept { return _position; }
    void Seek(std::size_t position, const Style& style) noexcept;
    const Style& Current() const noexcept { return _style; }

private:
    bool ReadTag() noexcept;

    std::string_view _text;
    bool _rich;
    Style _base;
    Style _style;
    Engine::Color _colors[8];
    int _colorDepth = 0;
    float _sizes[8];
    int _sizeDepth = 0;
    std::size_t _position = 0;
};

} // namespace Engine::Presentation
