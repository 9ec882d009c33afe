#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace Engine {
class Sprite;
}

namespace Engine::Presentation {

// The textures of picture files under the assets folder, loaded once (PNG and the other formats
// stb_image reads). A missing or unreadable file logs one warning naming it and gives 0, so what
// shows it draws nothing. White() is a 1 x 1 white texture for plain colours, Dot() a white disc
// whose edge fades out (particles).
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path assetsRoot);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint White() const noexcept { return _white; }
    GLuint Dot() const noexcept { return _dot; }
    // The texture of an asset path ("Sprites/Crate.png"); 0 when it cannot be had.
    GLuint Get(const std::string& path);
    // A sprite's picture: White() for a sprite without a file, 0 for one whose file fails.
    GLuint ForSprite(const Engine::Sprite* sprite);

private:
    std::filesystem::path _root;
    GLuint _white = 0;
    GLuint _dot = 0;
    std::unordered_map<std::string, GLuint> _textures;
};

} // namespace Engine::Presentation
