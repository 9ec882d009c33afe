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
class Mesh;
class MeshRenderer;
} // namespace Engine::Rendering

namespace Engine::Presentation {

// Draws every active renderer of the loaded scenes from the main camera, lit by the first active
// light (as a directional light along its forward) and an ambient term; with no light, meshes show
// their plain colour. Renderers sort by render queue, then sorting order; neighbours that share a
// mesh are drawn in one instanced call. The current quality level's render scale draws into an
// off-screen target of that scale, stretched over the window.
class SceneRenderer {
public:
    static constexpr float AMBIENT = 0.35f;

    SceneRenderer();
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

    void Collect(const Engine::GameObject& object, const Matrix4& view);
    const GpuMesh* MeshFor(const Engine::Rendering::MeshRenderer& renderer);
    GpuMesh Upload(const MeshGeometry& geometry);
    void Release(GpuMesh& mesh);
    void DrawItems(const Matrix4& viewProjection);
    void EnsureTarget(int width, int height);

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
    Engine::Vector3 _cameraForward{0, 0, 1};

    // The scaled off-screen target.
    GLuint _targetFramebuffer = 0;
    GLuint _targetColor = 0;
    GLuint _targetDepth = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
};

} // namespace Engine::Presentation
