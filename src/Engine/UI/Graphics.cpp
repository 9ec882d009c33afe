/*
 * Estimates text width without glyph data, and lists the data fields of the image and text
 * widgets.
 */
#include "Engine/Core/RectTransform.h"
#include "Engine/Data/TypeRegistration.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Engine::UI {

void Image::Register(Engine::TypeBuilder<Image> type) {
    type.Base<Graphic>().Field("sprite", &Image::_sprite).Field("fillAmount", &Image::_fillAmount);
}

float Text::GetPreferredWidth(std::string_view text) const {
    std::size_t codePoints = 0;
    // Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10: "é" is
    // two bytes but adds one. At the default size of 36, "abc" gives 3 x 0.5 x 36 = 54.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
    return static_cast<float>(codePoints) * CHARACTER_ADVANCE * _fontSize;
}

float Text::RectWidth() const {
    // The cast gives null for a plain transform as well as for a missing one, so both end as 0.
    const auto rect = std::dynamic_pointer_cast<RectTransform>(Transform());
    return rect ? rect->RectSize().x : 0.0f;
}

void Text::Register(Engine::TypeBuilder<Text> type) {
    type.Base<Graphic>().Field("text", &Text::_text).Field("richText", &Text::_richText).Field("fontSize", &Text::_fontSize)
        .Field("alignment", &Text::_alignment)
        .Field("horizontalOverflow", &Text::_horizontalOverflow);
}

static const Engine::TypeRegistration<Graphic> s_graphic{"Engine::UI::Graphic"};
static const Engine::TypeRegistration<Image> s_image{"Engine::UI::Image"};
static const Engine::TypeRegistration<Text> s_text{"Engine::UI::Text"};

} // namespace Engine::UI
