#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <epoxy/gl.h>

namespace Engine::Presentation {

// The glyphs of one TrueType font baked into a texture at BAKE_SIZE pixels: Latin, Latin-1 and
// Latin Extended-A, Cyrillic, and general punctuation. Texts draw it scaled to their size. A font
// file that is missing or does not read logs one warning naming it and leaves the atlas empty
// (texts then draw nothing).
class FontAtlas {
public:
    static constexpr float BAKE_SIZE = 48.0f;
    static constexpr int ATLAS_SIZE = 1024;

    struct Glyph {
        float x0, y0, x1, y1; // quad relative to the pen at the baseline, y down, at BAKE_SIZE
        float u0, v0, u1, v1;
        float advance;
    };

    explicit FontAtlas(const std::string& fontFile);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool Loaded() const noexcept { return _texture != 0; }
    GLuint Texture() const noexcept { return _texture; }
    // Null for a code point the atlas lacks.
    const Glyph* Find(char32_t codePoint) const noexcept;
    // Ascent and line height at BAKE_SIZE.
    float Ascent() const noexcept { return _ascent; }
    float LineHeight() const noexcept { return _lineHeight; }

private:
    struct Range {
        char32_t first;
        int count;
        std::size_t offset;
    };
    std::vector<Range> _ranges;
    std::vector<Glyph> _glyphs;
    GLuint _texture = 0;
    float _ascent = 0.0f;
    float _lineHeight = 0.0f;
};

} // namespace Engine::Presentation
