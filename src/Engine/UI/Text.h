#pragma once

#include <string>
#include <string_view>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/HorizontalWrapMode.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine::UI {

// A UI text. Rich-text tags ("<color=#FF2400>", "<b>") are kept in the text as written; the
// renderer interprets them when RichText() is on.
class Text : public Graphic {
public:
    // Named GetText because a member cannot share the class's name.
    const std::string& GetText() const noexcept { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    bool RichText() const noexcept { return _richText; }
    void SetRichText(bool richText) noexcept { _richText = richText; }
    float FontSize() const noexcept { return _fontSize; }
    void SetFontSize(float fontSize) noexcept { _fontSize = fontSize; }
    TextAnchor Alignment() const noexcept { return _alignment; }
    void SetAlignment(TextAnchor alignment) noexcept { _alignment = alignment; }
    HorizontalWrapMode HorizontalOverflow() const noexcept { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) noexcept { _horizontalOverflow = mode; }

    // The width the text would take on one line at this font size. Headless, every code point
    // advances by CHARACTER_ADVANCE x the font size; a window's text layout measures glyphs.
    float GetPreferredWidth(std::string_view text) const;
    // The width of this element's rectangle (0 without a rect transform).
    float RectWidth() const;

    static constexpr float CHARACTER_ADVANCE = 0.5f;

    static void Register(Engine::TypeBuilder<Text> type);

private:
    std::string _text;
    bool _richText = true;
    float _fontSize = 36.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
};

} // namespace Engine::UI
