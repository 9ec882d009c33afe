/*
 * Bakes the glyphs of a font file into a single texture when constructed and afterwards only
 * answers lookups. The constructor reads the file, packs each code range into a coverage bitmap,
 * turns the packing results into quads and texture coordinates, and uploads the bitmap. _ranges
 * and _glyphs are filled in the same order, so a range's offset leads straight to its first glyph.
 * Creating and deleting the texture need a current OpenGL context.
 */
#include "Engine/Presentation/FontAtlas.h"

#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include "Engine/Core/Log.h"

namespace Engine::Presentation {

namespace {

struct CodeRange {
    char32_t first;
    int count;
};
// Inclusive bounds become counts through the + 1: 0x20 to 0x17F is 352 glyphs. The ranges add up
// to 352 + 256 + 53 + 1 = 662, with offsets 0, 352, 608 and 661.
constexpr CodeRange RANGES[] = {{0x20, 0x17F - 0x20 + 1}, {0x400, 0x100}, {0x2010, 0x2044 - 0x2010 + 1}, {0x20BD, 1}};

} // namespace

FontAtlas::FontAtlas(const std::string& fontFile)
{
    std::ifstream in(fontFile, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (data.empty() || !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) {
        Engine::Log::Warning(fmt::format("Font file '{0}' is missing or does not read: texts are not drawn", fontFile));
        return;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(ATLAS_SIZE) * ATLAS_SIZE);
    stbtt_pack_context pack;
    // One pixel of padding keeps linear filtering from blending in a neighbouring glyph.
    stbtt_PackBegin(&pack, pixels.data(), ATLAS_SIZE, ATLAS_SIZE, 0, 1, nullptr);
    std::vector<stbtt_packedchar> packed;
    std::size_t total = 0;
    for (const CodeRange& r : RANGES) total += static_cast<std::size_t>(r.count);
    // Sized before the loop because the pack ranges keep pointers into this array; growing it
    // later would leave them dangling. The entries start zeroed, so a glyph that finds no room
    // ends as an empty quad.
    packed.resize(total);
    std::vector<stbtt_pack_range> ranges;
    std::size_t offset = 0;
    for (const CodeRange& r : RANGES) {
        stbtt_pack_range range{};
        range.font_size = BAKE_SIZE;
        range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
        range.num_chars = r.count;
        range.chardata_for_range = packed.data() + offset;
        ranges.push_back(range);
        _ranges.push_back({r.first, r.count, offset});
        offset += static_cast<std::size_t>(r.count);
    }
    const int ok = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (!ok) {
        Engine::Log::Warning(fmt::format("Font file '{0}': not every glyph fits the atlas", fontFile));
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, BAKE_SIZE);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    _ascent = static_cast<float>(ascent) * scale;
    // Descent is negative for a part below the baseline, so subtracting it adds to the height.
    _lineHeight = static_cast<float>(ascent - descent + gap) * scale;
    _glyphs.reserve(total);
    for (const stbtt_packedchar& c : packed) {
        const float inverse = 1.0f / ATLAS_SIZE;
        _glyphs.push_back({c.xoff, c.yoff, c.xoff2, c.yoff2, c.x0 * inverse, c.y0 * inverse, c.x1 * inverse,
                           c.y1 * inverse, c.xadvance});
    }
    // White with the coverage as alpha, so texts and pictures share one shader.
    std::vector<unsigned char> rgba(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = pixels[i];
    }
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, ATLAS_SIZE, ATLAS_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

FontAtlas::~FontAtlas()
{
    if (_texture != 0) glDeleteTextures(1, &_texture);
}

const FontAtlas::Glyph* FontAtlas::Find(char32_t codePoint) const noexcept
{
    // U+0416 lies 0x16 = 22 into the range at offset 352, which gives glyph 374.
    for (const Range& r : _ranges)
        if (codePoint >= r.first && codePoint < r.first + static_cast<char32_t>(r.count)) return &_glyphs[r.offset + (codePoint - r.first)];
    return nullptr;
}

} // namespace Engine::Presentation
