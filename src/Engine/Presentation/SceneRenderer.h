#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Presentation/GlProgram.h"
#include "Engine/Presentation/Matrix4.h"
#include "Engine/Presentation/MeshGeometry.h"

namespace Engine {
class GameObject;
}
namespace Engine::Rendering {
class Camera;
class DecalProjector;
class Mesh;
class MeshRenderer;
class Outline;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
} // namespace Engine::Rendering

namespace Engine::Presentation {

class TextureCache;

// Draws every active renderer of the loaded scenes from the main camera, lit by the first active
// light (as a directional light along its forward) and an ambient term; with no light, meshes show
// their plain colour. Renderers sort by render queue, then sorting order; neighbours that share a
// mesh are drawn in one instanced call. After the meshes, unlit and blended over them: sprites as
// unit quads in their object's x-y plane (the sprite's picture, tinted by the renderer's colour, a
// plain colour without a picture file), lines and trails as strips facing the camera (lines
// from their start to their end width, trails TRAIL_WIDTH wide), in their material's colour, and
// particles as camera-facing soft dots of their system's start size and colour that fade out over
// their life, sorted by queue and sorting order. Decal projectors colour the surfaces inside their
// box (centred on their object, size along its axes) with their material's colour faded by their
// fade factor; outlines draw a band of their colour and width (pixels) round their mesh
// renderers' silhouettes, over everything. The global volume of the highest priority blurs the
// picture by its weight (the game's volumes blur what is behind its screens). The current quality
// level's render scale draws into an off-screen target of that scale, stretched over the window.
class SceneRenderer {
public:
    static constexpr float AMBIENT = 0.35f;
    static constexpr float TRAIL_WIDTH = 0.2f;
    // Blur radius, in window pixels, of a volume of weight 1.
    static constexpr float BLUR_PIXELS = 6.0f;

    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Into the bound framebuffer of width x height pixels; clears it to the camera's background
    // (black without a camera).
    void Draw(int width, int height);

    // Of the last Draw.
    int DrawCalls() const noexcept { return _drawCalls; }
    int DrawnRenderers() const noexcept { return static_cast<int>(_items.size()); }

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLsizei count = 0;
    };
    struct CachedMesh {
        std::weak_ptr<Engine::Rendering::Mesh> source;
        GpuMesh gpu;
    };
    struct Item {
        const GpuMesh* mesh;
        const void* material;
        int queue;
        int order;
        float depth;
        int sequence;
        Engine::Color color;
        Matrix4 model;
    };

    struct OutlineItem {
        const GpuMesh* mesh;
        Engine::Color color;
        float width;
        Matrix4 model;
    };

    void Collect(const Engine::GameObject& object, const Matrix4& view);
    void CollectOutlines();
    const GpuMesh* MeshFor(const Engine::Rendering::MeshRenderer& renderer);
    GpuMesh Upload(const MeshGeometry& geometry);
    void Release(GpuMesh& mesh);
    void DrawItems(const Matrix4& viewProjection);
    void DrawDecals(const Matrix4& viewProjection, int width, int height);
    void DrawOutlines(const Matrix4& viewProjection, int width, int height);
    void Composite(GLuint screenFramebuffer, int width, int height);
    void EnsureTarget(int width, int height);
    // Binds the instance attributes of a mesh's array to the instance at `index`.
    void PointInstances(std::size_t index) const;

    struct FlatVertex {
        float x, y, z, u, v, r, g, b, a;
    };
    struct FlatItem {
        int queue;
        int order;
        int sequence;
        GLuint texture;
        std::size_t first;
        std::size_t count;
    };
    void EmitSprite(const Engine::Rendering::SpriteRenderer& sprite, const Engine::GameObject& object);
    void EmitParticles(const Engine::Rendering::ParticleSystem& system);
    // A camera-facing strip through `count` points given by `point(i)` (world space).
    template <class Point>
    void EmitStrip(const Engine::Rendering::Renderer& renderer, int count, Point&& point, float startWidth, float endWidth);
    void PushFlat(const Engine::Rendering::Renderer& renderer, GLuint texture, std::size_t first);
    void PushFlat(int queue, int order, GLuint texture, std::size_t first);
    void DrawFlat(const Matrix4& viewProjection);

    TextureCache& _textures;
    GlProgram _flat;
    GLuint _flatVao = 0;
    GLuint _flatBuffer = 0;
    std::size_t _flatCapacity = 0;
    std::vector<FlatVertex> _flatVertices;
    std::vector<FlatVertex> _flatSorted;
    std::vector<FlatItem> _flatItems;

    GlProgram _lit;
    GLuint _instanceBuffer = 0;
    std::size_t _instanceCapacity = 0;
    GpuMesh _primitives[4];
    std::unordered_map<const Engine::Rendering::Mesh*, CachedMesh> _meshes;
    std::vector<Item> _items;
    std::vector<float> _instanceData;
    bool _hasLight = false;
    Engine::Vector3 _lightDirection{0, -1, 0};
    Engine::Color _lightColor = Engine::Color::White();
    int _drawCalls = 0;
    Engine::Vector3 _cameraPosition{0, 0, 0};
    Engine::Vector3 _cameraRight{1, 0, 0};
    Engine::Vector3 _cameraUp{0, 1, 0};

    GlProgram _outline;
    std::vector<const Engine::Rendering::Outline*> _outlines;
    std::vector<OutlineItem> _outlineItems;
    GlProgram _decal;
    GLuint _decalVao = 0;
    std::vector<const Engine::Rendering::DecalProjector*> _decals;
    bool _hasVolume = false;
    float _volumePriority = 0.0f;
    float _volumeWeight = 0.0f;

    // The off-screen target (scaled, or for decals and volumes), and the pass that puts it on
    // the window.
    GlProgram _composite;
    GLuint _screenVao = 0;
    GLuint _targetFramebuffer = 0;
    GLuint _targetColor = 0;
    GLuint _targetDepth = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
};

} // namespace Engine::Presentation
