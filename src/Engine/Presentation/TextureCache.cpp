/*
 * Turns picture files into OpenGL textures and keeps them for the cache's lifetime. The
 * constructor makes the white and dot textures at once, while files load on their first Get and
 * are found by their path string afterwards. Construction, Get and destruction all call OpenGL, so
 * each needs the context current.
 */
#include "Engine/Presentation/TextureCache.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <stb_image.h>

#include "Engine/Core/Log.h"
#include "Engine/Rendering/Sprite.h"

namespace Engine::Presentation {

namespace {

// Leaves the new texture bound to the active unit, so a caller that loads in the middle of drawing
// must bind its own again.
GLuint MakeTexture(int width, int height, const unsigned char* rgba)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Only level 0 is uploaded. The default minifying filter wants mipmaps, and without them the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace

TextureCache::TextureCache(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot))
{
    const unsigned char white[4] = {255, 255, 255, 255};
    _white = MakeTexture(1, 1, white);
    constexpr int DOT = 32;
    unsigned char dot[DOT * DOT * 4];
    for (int y = 0; y < DOT; ++y)
        for (int x = 0; x < DOT; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / DOT * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / DOT * 2.0f - 1.0f;
            // Opaque to two thirds of the radius, then fading to 0 at the rim: at x = 29, y = 15
            // the distance is about 0.844, so edge is 0.467 and alpha 119.
            const float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 3.0f, 0.0f, 1.0f);
            unsigned char* p = dot + (y * DOT + x) * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(std::lround(edge * 255.0f));
        }
    _dot = MakeTexture(DOT, DOT, dot);
}

TextureCache::~TextureCache()
{
    for (auto& [path, texture] : _textures)
        if (texture != 0) glDeleteTextures(1, &texture);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_dot);
}

GLuint TextureCache::Get(const std::string& path)
{
    if (const auto found = _textures.find(path); found != _textures.end()) return found->second;
    const std::string file = (_root / path).string();
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which matches the RGBA
    // upload.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    GLuint texture = 0;
    if (pixels == nullptr) {
        Engine::Log::Warning(fmt::format("Image file '{0}' is missing or does not read: it is not drawn", file));
    } else {
        texture = MakeTexture(width, height, pixels);
        stbi_image_free(pixels);
    }
    // A failure is stored too, as 0, so a bad file is neither read nor warned about again.
    _textures.emplace(path, texture);
    return texture;
}

GLuint TextureCache::ForSprite(const Engine::Sprite* sprite)
{
    if (sprite == nullptr || sprite->Path().empty()) return _white;
    return Get(sprite->Path());
}

} // namespace Engine::Presentation
