#pragma once

#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Presentation/CanvasSpace.h"
#include "Engine/Presentation/FontAtlas.h"
#include "Engine/Presentation/GlProgram.h"
#include "Engine/Presentation/RichText.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Engine::Presentation {

class TextureCache;

// Draws every active canvas of the loaded scenes over the scene, in screen space: canvases by
// sorting order (ties in hierarchy order), each in hierarchy order, parents under children.
// Images show their colour, sprite and horizontal fill amount; texts their size, colour and
// rich-text tags, wrapped at their rectangle's width (unless they overflow) and placed by their
// alignment; canvas groups multiply their alpha into everything below them; a scroll view clips
// its children to its rectangle.
class UiRenderer {
public:
    UiRenderer(TextureCache& textures, const std::string& fontFile);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(int width, int height);

    // Of the last Draw.
    int DrawCalls() const noexcept { return _drawCalls; }
    const FontAtlas& Font() const noexcept { return _font; }

    // The canvases to draw, outermost only, in drawing order (also the pointer hit test's order,
    // reversed); refreshed by Draw and by CollectCanvases.
    void CollectCanvases();
    const std::vector<Engine::GameObject*>& Canvases() const noexcept { return _canvases; }

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };
    struct Clip {
        int x0, y0, x1, y1;
    };
    struct Batch {
        GLuint texture;
        Clip clip;
        GLsizei first;
        GLsizei count;
    };
    struct Line {
        RichText start;
        std::size_t end;
        float width;
    };

    void Emit(const Engine::GameObject& object, float alpha, const CanvasSpace& space, Clip clip);
    void EmitImage(const Engine::UI::Image& image, float alpha, const CanvasSpace& space, const Clip& clip);
    void EmitText(const Engine::UI::Text& text, float alpha, const CanvasSpace& space, const Clip& clip);
    void Quad(GLuint texture, const Clip& clip, const Engine::Vector2 corners[4], float u0, float v0, float u1,
              float v1, Engine::Color color, float skew = 0.0f);

    TextureCache& _textures;
    FontAtlas _font;
    GlProgram _program;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    std::size_t _capacity = 0;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Line> _lines;
    std::vector<std::pair<int, Engine::GameObject*>> _sortedCanvases;
    std::vector<Engine::GameObject*> _canvases;
    int _width = 0;
    int _height = 0;
    int _drawCalls = 0;
};

} // namespace Engine::Presentation
