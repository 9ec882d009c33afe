/*
 * Turns the canvas tree into one list of textured triangles on the CPU, then uploads and draws it
 * in a single pass. Draw collects the canvases and walks each with Emit, which hands opacity and
 * clip down the tree; EmitImage and EmitText lay out rectangles and glyphs, and Quad appends them
 * to the vertices and batches. List order is paint order, so nothing may be reordered for speed.
 * The working vectors are members that are cleared, not freed, so their memory serves the next
 * frame.
 */
#include "Engine/Presentation/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Presentation/Matrix4.h"
#include "Engine/Presentation/TextureCache.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace Engine::Presentation {

namespace {

// Positions arrive in screen pixels and uProjection maps them to clip space. The three locations
// must match the attribute pointers set in the constructor.
const char* UI_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// The vertex colour tints the texture, so a white texture gives the plain colour.
const char* UI_FRAGMENT = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Gives the first T, or type derived from it, that is active and enabled; a disabled one is passed
// over and the search goes on. The pointer is borrowed from the object.
template <class T>
const T* Enabled(const Engine::GameObject& object)
{
    for (const auto& component : object.Components())
        if (auto* typed = dynamic_cast<const T*>(component.get()); typed && typed->IsActiveAndEnabled()) return typed;
    return nullptr;
}

// Screen corners of a UI element: lower-left, upper-left, upper-right, lower-right.
bool ScreenCorners(const Engine::GameObject& object, const CanvasSpace& space, Engine::Vector2 out[4])
{
    // An element with a plain Transform has no rectangle: out stays untouched and callers must not
    // read it.
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object.Transform());
    if (!rect) return false;
    const auto corners = rect->GetWorldCorners();
    for (int i = 0; i < 4; ++i) out[i] = space.ToScreen(corners[i]);
    return true;
}

} // namespace

UiRenderer::UiRenderer(TextureCache& textures, const std::string& fontFile)
    : _textures(textures), _font(fontFile), _program("ui", UI_VERTEX, UI_FRAGMENT)
{
    // The vertex array remembers the layout below, so Draw only has to bind it. A Vertex is eight
    // floats: position at 0, uv after two, colour after four; changing the struct means changing
    // these offsets.
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    _vertices.reserve(16384);
    _batches.reserve(256);
    _lines.reserve(64);
    _canvases.reserve(16);
    _sortedCanvases.reserve(16);
}

UiRenderer::~UiRenderer()
{
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

// Fills _canvases with borrowed pointers, which are good only while their objects live; call it
// again after objects are destroyed.
void UiRenderer::CollectCanvases()
{
    _sortedCanvases.clear();
    const int count = Engine::SceneManager::SceneCount();
    for (int i = 0; i <= count; ++i) {
        // The loop runs one step past the loaded scenes: with two of them, i = 2 picks the
        // persistent scene. Coming last, its canvases lie over others of equal sorting order.
        const auto scene = i < count ? Engine::SceneManager::GetSceneAt(i) : Engine::SceneManager::DontDestroyOnLoadScene();
        if (!scene) continue;
        for (const auto& root : scene->GetRootGameObjects()) {
            // Depth first to the outermost canvas of each branch.
            auto visit = [this](auto& self, Engine::GameObject& object) -> void {
                if (!object.ActiveInHierarchy()) return;
                if (const auto* canvas = Enabled<Engine::UI::Canvas>(object)) {
                    // The search stops here, so a canvas nested inside is drawn by Emit as part of
                    // this one and its own sorting order has no effect.
                    _sortedCanvases.emplace_back(canvas->SortingOrder(), &object);
                    return;
                }
                for (const auto& child : object.Transform()->Children()) self(self, *child);
            };
            // A lambda cannot name itself in its own body, so it is passed in as an argument.
            visit(visit, *root);
        }
    }
    // By sorting order, ties kept in hierarchy order; an insertion sort, since the standard stable
    // sort takes a buffer on every call and there are few canvases.
    for (std::size_t i = 1; i < _sortedCanvases.size(); ++i)
        for (std::size_t j = i; j > 0 && _sortedCanvases[j - 1].first > _sortedCanvases[j].first; --j)
            std::swap(_sortedCanvases[j - 1], _sortedCanvases[j]);
    _canvases.clear();
    for (const auto& [order, object] : _sortedCanvases) _canvases.push_back(object);
}

void UiRenderer::Draw(int width, int height)
{
    _width = width;
    _height = height;
    _vertices.clear();
    _batches.clear();
    _drawCalls = 0;
    CollectCanvases();
    // Layout comes before any drawing state is set, since loading an image on the way binds
    // textures of its own.
    for (Engine::GameObject* canvas : _canvases)
        Emit(*canvas, 1.0f, CanvasSpace::Of(*canvas, width, height), Clip{0, 0, width, height});
    if (_batches.empty() || !_program.Valid()) return;

    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    const std::size_t bytes = _vertices.size() * sizeof(Vertex);
    if (bytes > _capacity) {
        // Growing at least twofold keeps reallocations rare: from 1920 bytes (ten quads), a frame
        // of 2112 gives 3840. A smaller frame reuses the store.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    glUseProgram(_program.Id());
    const Matrix4 projection = Matrix4::Ortho(static_cast<float>(width), static_cast<float>(height));
    glUniformMatrix4fv(_program.Uniform("uProjection"), 1, GL_FALSE, projection.m);
    glUniform1i(_program.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // With no depth test, later triangles cover earlier ones, which is what makes list order the
    // paint order. Culling is off because a mirrored element winds the other way.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : _batches) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // Clips hold two edges per axis, glScissor wants an origin and a size: x from 100 to 300
        // becomes a width of 200. Both count y upwards from the bottom.
        glScissor(batch.clip.x0, batch.clip.y0, batch.clip.x1 - batch.clip.x0, batch.clip.y1 - batch.clip.y0);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++_drawCalls;
    }
    // Only the scissor test is switched off again. Depth test, culling and blending stay as set
    // above, so code that draws next must set what it depends on.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Alpha and clip are passed by value, so what one object changes reaches its own children and not
// its siblings.
void UiRenderer::Emit(const Engine::GameObject& object, float alpha, const CanvasSpace& space, Clip clip)
{
    if (!object.ActiveInHierarchy()) return;
    // Groups multiply down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole branch is
    // skipped, children included.
    if (const auto* group = Enabled<Engine::UI::CanvasGroup>(object)) alpha *= group->Alpha();
    if (alpha <= 0.0f) return;
    // The object's own graphics go out in component order and before the clip is narrowed, so a
    // scroll view's background is cut only by its parents' clip.
    for (const auto& component : object.Components()) {
        const Engine::Component* raw = component.get();
        if (!raw->IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const Engine::UI::Image*>(raw))
            EmitImage(*image, alpha, space, clip);
        else if (const auto* text = dynamic_cast<const Engine::UI::Text*>(raw))
            EmitText(*text, alpha, space, clip);
    }
    if (Enabled<Engine::UI::ScrollRect>(object)) {
        Engine::Vector2 corners[4];
        if (ScreenCorners(object, space, corners)) {
            // Opposite corners are compared because a mirrored rectangle swaps them. Rounding goes
            // outwards to keep partly covered pixels: 100.4 to 300.2 becomes 100 to 301.
            // Intersecting with the incoming clip keeps nested scroll views inside their parents.
            clip.x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min(corners[0].x, corners[2].x))));
            clip.y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min(corners[0].y, corners[2].y))));
            clip.x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max(corners[0].x, corners[2].x))));
            clip.y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::max(corners[0].y, corners[2].y))));
            // Nothing below can show, and going on could hand glScissor a negative size, which
            // OpenGL rejects.
            if (clip.x1 <= clip.x0 || clip.y1 <= clip.y0) return;
        }
    }
    // Children follow their parent in the list and so lie over it.
    for (const auto& child : object.Transform()->Children()) Emit(*child, alpha, space, clip);
}

// Appends one rectangle as two triangles. v0 belongs to the upper edge and v1 to the lower; skew
// moves the upper edge to the right, in pixels.
void UiRenderer::Quad(GLuint texture, const Clip& clip, const Engine::Vector2 corners[4], float u0, float v0, float u1,
                      float v1, Engine::Color color, float skew)
{
    // Texture 0 marks a picture that failed to load; leaving here adds neither vertices nor a
    // batch.
    if (texture == 0) return;
    const GLsizei first = static_cast<GLsizei>(_vertices.size());
    auto vertex = [&](int corner, float u, float v) {
        const float shift = (corner == 1 || corner == 2) ? skew : 0.0f;
        _vertices.push_back({corners[corner].x + shift, corners[corner].y, u, v, color.r, color.g, color.b, color.a});
    };
    // Corners: lower-left, upper-left, upper-right, lower-right; v grows downwards in a picture.
    vertex(0, u0, v1);
    vertex(1, u0, v0);
    vertex(2, u1, v0);
    vertex(0, u0, v1);
    vertex(2, u1, v0);
    vertex(3, u1, v1);
    // Only the last batch may grow, since joining an earlier one would change what covers what.
    // Its vertices end where the new ones start, so raising the count is enough: two white quads
    // and then a glyph give batches of 12 and 6 vertices.
    if (!_batches.empty()) {
        Batch& last = _batches.back();
        if (last.texture == texture && last.clip.x0 == clip.x0 && last.clip.y0 == clip.y0 && last.clip.x1 == clip.x1 &&
            last.clip.y1 == clip.y1) {
            last.count += 6;
            return;
        }
    }
    _batches.push_back({texture, clip, first, 6});
}

void UiRenderer::EmitImage(const Engine::UI::Image& image, float alpha, const CanvasSpace& space, const Clip& clip)
{
    Engine::Vector2 corners[4];
    if (!ScreenCorners(*image.GameObject(), space, corners)) return;
    const GLuint texture = _textures.ForSprite(image.Sprite().get());
    const float fill = image.FillAmount();
    if (fill <= 0.0f) return;
    // Filled from the left: the right edge moves in.
    corners[2] = corners[1] + (corners[2] - corners[1]) * fill;
    corners[3] = corners[0] + (corners[3] - corners[0]) * fill;
    Engine::Color color = image.Color();
    color.a *= alpha;
    // The right u stops at the fill as well, so the picture is cropped, not squeezed: at 0.25 a
    // 200 pixel wide image shows its left quarter over 50 pixels.
    Quad(texture, clip, corners, 0.0f, 0.0f, fill, 1.0f, color);
}

// Works in two passes: the first splits the text into _lines and measures them, the second places
// the glyphs. Alignment needs each line's width and the number of lines before the first glyph can
// be put down.
void UiRenderer::EmitText(const Engine::UI::Text& text, float alpha, const CanvasSpace& space, const Clip& clip)
{
    if (!_font.Loaded() || text.GetText().empty()) return;
    Engine::Vector2 corners[4];
    if (!ScreenCorners(*text.GameObject(), space, corners)) return;
    const float left = std::min(corners[0].x, corners[2].x);
    const float top = std::max(corners[0].y, corners[2].y);
    const float boxWidth = std::abs(corners[2].x - corners[0].x);
    const float boxHeight = std::abs(corners[2].y - corners[0].y);
    // No width exceeds infinity, so overflowing text breaks only at new lines.
    const float wrapWidth = text.HorizontalOverflow() == Engine::UI::HorizontalWrapMode::Wrap
                                ? boxWidth
                                : std::numeric_limits<float>::infinity();
    const float pixelScale = space.scale.y; // font sizes are in canvas units
    Engine::Color base = text.Color();
    base.a *= alpha;
    const RichText start(text.GetText(), text.RichText(), {base, false, false, text.FontSize()});

    // Glyph measures are in pixels of the baked size; this brings them to the style's size on
    // screen.
    auto glyphScale = [&](const RichText::Style& style) { return style.size * pixelScale / FontAtlas::BAKE_SIZE; };
    auto advance = [&](char32_t c, const RichText::Style& style) {
        const FontAtlas::Glyph* glyph = _font.Find(c);
        // A character the font lacks is measured as a question mark, the same one the second pass
        // draws.
        if (glyph == nullptr) glyph = _font.Find(U'?');
        return glyph ? glyph->advance * glyphScale(style) : 0.0f;
    };

    // Lines: broken at new lines, and at the last space before the width runs out (a word longer
    // than the line breaks where it overflows).
    _lines.clear();
    RichText cursor = start;
    while (true) {
        // A copy of the cursor is a saved place in the text, so each line can be walked again from
        // its own start.
        Line line{cursor, 0, 0.0f};
        float width = 0.0f;
        bool haveBreak = false;
        RichText afterBreak = cursor;
        std::size_t breakEnd = 0;
        float breakWidth = 0.0f;
        bool ended = true;
        char32_t c = 0;
        RichText::Style style;
        // Stays one character behind the cursor, so that a line can end ahead of the character
        // just read.
        RichText before = cursor;
        while (cursor.Next(c, style)) {
            if (c == U'\n') {
                // The new line character belongs to neither line: the cursor is already past it. A
                // text that ends with one gets an empty last line, which counts in the block's
                // height.
                line.end = before.Position();
                line.width = width;
                ended = false;
                break;
            }
            const float step = advance(c, style);
            // Demanding some width first means a box narrower than one glyph still takes a glyph
            // per line, without which the loop would never advance. A space never forces a break;
            // it may hang over the edge.
            if (width + step > wrapWidth && width > 0.0f && c != U' ') {
                if (haveBreak) {
                    // With 10 pixel characters and a width of 50, "abc defg" overflows at "e". The
                    // line ends after "abc" with width 30, and the cursor goes back to "d".
                    line.end = breakEnd;
                    line.width = breakWidth;
                    cursor = afterBreak;
                } else {
                    line.end = before.Position();
                    line.width = width;
                    cursor = before;
                }
                ended = false;
                break;
            }
            if (c == U' ') {
                haveBreak = true;
                // Taken before the space is added, so the space at the break does not push centred
                // or right-aligned lines aside.
                breakEnd = before.Position();
                breakWidth = width;
                afterBreak = cursor;
            }
            width += step;
            before = cursor;
        }
        if (ended) {
            line.end = before.Position();
            line.width = width;
            _lines.push_back(line);
            break;
        }
        _lines.push_back(line);
    }

    // The anchor's column places each line, its row the block of lines, in the rectangle.
    const int anchor = std::clamp(static_cast<int>(text.Alignment()), 0, 8);
    // Alignment values run row by row from the upper left: 5 gives column 1.0 and row 0.5, the
    // right edge at middle height.
    const float column = static_cast<float>(anchor % 3) * 0.5f;
    const float row = static_cast<float>(anchor / 3) * 0.5f;
    const float lineHeight = _font.LineHeight() * text.FontSize() * pixelScale / FontAtlas::BAKE_SIZE;
    const float blockHeight = lineHeight * static_cast<float>(_lines.size());
    // A block of 40 in a box of 100 at row 0.5 starts 30 below the top, and the ascent leads down
    // to the first baseline. A block taller than its box makes the difference negative and sticks
    // out above, unless the row is 0.
    float baseline = top - (boxHeight - blockHeight) * row - _font.Ascent() * text.FontSize() * pixelScale / FontAtlas::BAKE_SIZE;
    for (const Line& line : _lines) {
        RichText walk = line.start;
        float pen = left + (boxWidth - line.width) * column;
        char32_t c = 0;
        RichText::Style style;
        while (walk.Position() < line.end && walk.Next(c, style)) {
            const FontAtlas::Glyph* glyph = _font.Find(c);
            if (c < U' ') continue;
            if (glyph == nullptr) glyph = _font.Find(U'?');
            if (glyph == nullptr) continue;
            const float s = glyphScale(style);
            if (c != U' ') {
                // Glyph boxes measure y downwards from the baseline and the screen upwards, hence
                // the subtraction and y1 at the lower corners.
                const Engine::Vector2 quad[4] = {{pen + glyph->x0 * s, baseline - glyph->y1 * s},
                                                 {pen + glyph->x0 * s, baseline - glyph->y0 * s},
                                                 {pen + glyph->x1 * s, baseline - glyph->y0 * s},
                                                 {pen + glyph->x1 * s, baseline - glyph->y1 * s}};
                // Italics lean by a fifth of the glyph's height: 4 pixels for one 20 high.
                const float skew = style.italic ? (glyph->y1 - glyph->y0) * s * 0.2f : 0.0f;
                Quad(_font.Texture(), clip, quad, glyph->u0, glyph->v0, glyph->u1, glyph->v1, style.color, skew);
                // Bold is the glyph drawn again one pixel to the right. The pen moves no further
                // for it, so the measured widths still hold.
                if (style.bold) {
                    const Engine::Vector2 bolder[4] = {{quad[0].x + 1, quad[0].y}, {quad[1].x + 1, quad[1].y},
                                                       {quad[2].x + 1, quad[2].y}, {quad[3].x + 1, quad[3].y}};
                    Quad(_font.Texture(), clip, bolder, glyph->u0, glyph->v0, glyph->u1, glyph->v1, style.color, skew);
                }
            }
            pen += glyph->advance * s;
        }
        baseline -= lineHeight;
    }
}

} // namespace Engine::Presentation
