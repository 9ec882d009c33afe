/*
 * Draws the loaded scenes from the main camera. Draw clears the per-frame lists, and Collect walks
 * the object trees to fill them: meshes become instanced items, while sprites, lines, trails and
 * particles become world-space triangles in one shared vertex list. The passes then run in a fixed
 * order, meshes, decals, flat geometry and outlines, since later ones use the depth, stencil or
 * instance data left by earlier ones. The picture goes straight to the bound framebuffer or, for
 * scaling, decals or a volume's blur, through an off-screen target that Composite copies over. A
 * current GL context is needed from construction to destruction.
 */
#include "Engine/Presentation/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Presentation/TextureCache.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DecalProjector.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderPipelineAsset.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/Volume.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine::Presentation {

namespace {

// Sixteen matrix floats and four of colour. DrawItems writes this layout and PointInstances reads
// it, so the two must change together.
constexpr int FLOATS_PER_INSTANCE = 20; // model matrix, colour
// Items from this queue up sort far to near and leave depth unwritten; lower ones are treated as
// opaque.
constexpr int TRANSPARENT_QUEUE = 2501;

// Locations 2 to 6 advance per instance, not per vertex. The inverse transpose keeps normals
// perpendicular to their faces under uneven scale; their length is put right in the fragment
// stage.
const char* LIT_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = aColor;
}
)";

// With uLit at 0 the colour passes through unshaded, which is how a scene without a light is
// drawn. The min caps the result at 1 while alpha stays untouched by the light.
const char* LIT_FRAGMENT = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform int uLit;
out vec4 fragColor;
void main() {
    vec3 light = vec3(1.0);
    if (uLit != 0) {
        // Two-sided: a face lit from behind shows its back as lit (the data has no winding rule).
        float diffuse = abs(dot(normalize(vNormal), -uLightDirection));
        light = vec3(uAmbient) + uLightColor * diffuse;
    }
    fragColor = vec4(min(vColor.rgb * light, vec3(1.0)), vColor.a);
}
)";

// Positions arrive in world space already, so there is no model matrix, and objects with different
// transforms can share one draw call.
const char* FLAT_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* FLAT_FRAGMENT = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// The lit program's vertex stage, pushed out in screen space by uOffset pixels: the silhouette
// drawn in one colour.
const char* OUTLINE_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec2 uOffset;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 clip = uViewProjection * model * vec4(aPosition, 1.0);
    clip.xy += uOffset * clip.w;
    gl_Position = clip;
}
)";

// The colour matters in the second outline pass; while the stencil is being marked, colour writes
// are masked off.
const char* OUTLINE_FRAGMENT = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// A decal's box, drawn by its far faces only (so each pixel once, the camera inside or not): the
// scene's depth under each pixel gives the surface point, which takes the decal's colour when it
// lies inside the box, fading out towards the box's sides.
const char* DECAL_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform mat4 uModel;
out vec3 vWorld;
out vec3 vNormal;
flat out mat4 vClipToWorld;
flat out mat4 vWorldToBox;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * aNormal;
    vClipToWorld = inverse(uViewProjection);
    vWorldToBox = inverse(uModel);
    gl_Position = uViewProjection * world;
}
)";

// The first discard drops the faces turned towards the camera, as face culling is off. Depth 1 is
// cleared background with no surface to paint. Otherwise pixel and depth go back to clip space, to
// the world and into the box, whose sides lie at 0.5. The fade covers the outer tenth in x and y:
// at local x = 0.45, (0.5 - 0.45) * 10 halves the alpha. Local z cuts off without a fade.
const char* DECAL_FRAGMENT = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
flat in mat4 vClipToWorld;
flat in mat4 vWorldToBox;
uniform sampler2D uDepth;
uniform vec2 uTargetSize;
uniform vec3 uCameraPosition;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    if (dot(vNormal, vWorld - uCameraPosition) < 0.0) discard;
    vec2 uv = gl_FragCoord.xy / uTargetSize;
    float depth = texture(uDepth, uv).r;
    if (depth >= 1.0) discard;
    vec4 world = vClipToWorld * vec4(vec3(uv, depth) * 2.0 - 1.0, 1.0);
    vec3 local = (vWorldToBox * vec4(world.xyz / world.w, 1.0)).xyz;
    vec3 outside = abs(local);
    if (max(outside.x, max(outside.y, outside.z)) > 0.5) discard;
    float edge = clamp((0.5 - max(outside.x, outside.y)) * 10.0, 0.0, 1.0);
    fragColor = vec4(uColor.rgb, uColor.a * edge);
}
)";

// One triangle over the whole target; uStep > 0 blurs with a 5 x 5 box of taps that far apart.
const char* COMPOSITE_VERTEX = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vUv = (p + 1.0) * 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// A step of 0 or less is a plain copy. The blur averages 25 taps with equal weight, and alpha is
// written as 1 either way.
const char* COMPOSITE_FRAGMENT = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uColor;
uniform vec2 uStep;
out vec4 fragColor;
void main() {
    if (uStep.x <= 0.0) {
        fragColor = vec4(texture(uColor, vUv).rgb, 1.0);
        return;
    }
    vec3 sum = vec3(0.0);
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) sum += texture(uColor, vUv + vec2(x, y) * uStep).rgb;
    fragColor = vec4(sum / 25.0, 1.0);
}
)";

// The enum's value is the slot in _primitives, so the values of the four fixed shapes must stay
// within that array.
int ShapeIndex(Engine::Rendering::MeshShape shape)
{
    return static_cast<int>(shape);
}

// Probes the transform with four points; subtracting the origin's image removes the translation.
// If zero maps to (5, 0, 0) and Right to (7, 0, 0), the first column is (2, 0, 0), so scale and
// rotation are both carried.
Matrix4 ModelOf(const Engine::Transform& transform)
{
    const Vector3 origin = transform.TransformPoint(Vector3::Zero());
    return Matrix4::FromColumns(transform.TransformPoint(Vector3::Right()) - origin,
                                transform.TransformPoint(Vector3::Up()) - origin,
                                transform.TransformPoint(Vector3::Forward()) - origin, origin);
}

// The eight screen directions an outline's silhouette is pushed along.
constexpr float OUTLINE_DIRECTIONS[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1},
                                            {0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0.7071f, -0.7071f}, {-0.7071f, -0.7071f}};

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : _textures(textures), _flat("flat", FLAT_VERTEX, FLAT_FRAGMENT), _lit("lit", LIT_VERTEX, LIT_FRAGMENT),
      _outline("outline", OUTLINE_VERTEX, OUTLINE_FRAGMENT), _decal("decal", DECAL_VERTEX, DECAL_FRAGMENT),
      _composite("composite", COMPOSITE_VERTEX, COMPOSITE_FRAGMENT)
{
    glGenVertexArrays(1, &_flatVao);
    glGenBuffers(1, &_flatBuffer);
    // A vertex array records the buffer bound when each pointer is set, so _flatBuffer is bound
    // first. Position, picture coordinates and colour start at bytes 0, 12 and 20 and must match
    // FlatVertex.
    glBindVertexArray(_flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, _flatBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    // The reserves save early reallocations and are no limits; the lists grow past them.
    _flatVertices.reserve(8192);
    _flatSorted.reserve(8192);
    _flatItems.reserve(512);
    // No storage yet: DrawItems allocates it when the first instances arrive.
    glGenBuffers(1, &_instanceBuffer);
    // Triangles is left out because its geometry belongs to each mesh; MeshFor uploads those on
    // demand.
    for (auto shape : {Engine::Rendering::MeshShape::Box, Engine::Rendering::MeshShape::Sphere,
                       Engine::Rendering::MeshShape::Capsule, Engine::Rendering::MeshShape::Plane})
        _primitives[ShapeIndex(shape)] = Upload(MeshGeometry::Primitive(shape));
    _items.reserve(4096);
    _instanceData.reserve(4096 * FLOATS_PER_INSTANCE);
    _outlines.reserve(64);
    _outlineItems.reserve(256);
    _decals.reserve(256);
    // The decal box: the unit box's positions and normals without the instance attributes.
    glGenVertexArrays(1, &_decalVao);
    glBindVertexArray(_decalVao);
    // Shares the box primitive's vertex buffer, so the primitives must be uploaded before this
    // point.
    glBindBuffer(GL_ARRAY_BUFFER, _primitives[ShapeIndex(Engine::Rendering::MeshShape::Box)].vbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshGeometry::Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshGeometry::Vertex),
                          reinterpret_cast<const void*>(sizeof(Engine::Vector3)));
    // Has no attributes: the composite's corners come from gl_VertexID, yet a core profile still
    // needs a vertex array bound to draw.
    glGenVertexArrays(1, &_screenVao);
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer()
{
    for (GpuMesh& mesh : _primitives) Release(mesh);
    for (auto& [key, cached] : _meshes) Release(cached.gpu);
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_flatBuffer);
    glDeleteVertexArrays(1, &_flatVao);
    glDeleteVertexArrays(1, &_decalVao);
    glDeleteVertexArrays(1, &_screenVao);
    // The framebuffer and its two textures are created together, on the first off-screen frame, so
    // one test covers all three.
    if (_targetFramebuffer != 0) {
        glDeleteFramebuffers(1, &_targetFramebuffer);
        glDeleteTextures(1, &_targetColor);
        glDeleteTextures(1, &_targetDepth);
    }
}

// Attributes 0 and 1 are bound to the mesh's own buffer for good. Attributes 2 to 6 are enabled
// with a divisor of 1 but get no pointer here: PointInstances must set them before each draw, as
// the instances sit at a new offset every time.
SceneRenderer::GpuMesh SceneRenderer::Upload(const MeshGeometry& geometry)
{
    GpuMesh mesh;
    mesh.count = static_cast<GLsizei>(geometry.vertices.size());
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshGeometry::Vertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshGeometry::Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshGeometry::Vertex),
                          reinterpret_cast<const void*>(sizeof(Engine::Vector3)));
    for (GLuint attribute = 2; attribute <= 6; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    return mesh;
}

void SceneRenderer::Release(GpuMesh& mesh)
{
    if (mesh.vao != 0) glDeleteVertexArrays(1, &mesh.vao);
    if (mesh.vbo != 0) glDeleteBuffers(1, &mesh.vbo);
    // Clearing the struct keeps deleted GL names from being used or deleted again.
    mesh = {};
}

// Fixed shapes come from _primitives, data meshes from a cache keyed by address that uploads each
// mesh object once. The result is null without a mesh, and may have a count of 0, which callers
// skip.
const SceneRenderer::GpuMesh* SceneRenderer::MeshFor(const Engine::Rendering::MeshRenderer& renderer)
{
    const auto& mesh = renderer.SharedMesh();
    if (!mesh) return nullptr;
    if (mesh->Shape() != Engine::Rendering::MeshShape::Triangles) return &_primitives[ShapeIndex(mesh->Shape())];
    auto found = _meshes.find(mesh.get());
    if (found != _meshes.end()) {
        // An address alone proves nothing, since a freed mesh's address can be handed out again;
        // the weak pointer shows whether the entry still belongs to this mesh.
        if (found->second.source.lock() == mesh) return &found->second.gpu;
        Release(found->second.gpu); // a new mesh at a freed one's address
        _meshes.erase(found);
    }
    int skipped = 0;
    const MeshGeometry geometry = MeshGeometry::FromTriangles(mesh->Vertices(), mesh->Triangles(), skipped);
    // Reached on upload, so the warning appears once per cached mesh and not on every frame.
    if (skipped > 0)
        Engine::Log::Warning(
            fmt::format("Mesh of '{0}': {1} triangles name missing vertices and are not drawn",
                        renderer.GameObject() ? renderer.GameObject()->Name() : std::string(), skipped),
            &renderer);
    auto& cached = _meshes[mesh.get()];
    cached.source = mesh;
    cached.gpu = Upload(geometry);
    return &cached.gpu;
}

// Goes depth first, parents before children, and an inactive object cuts off its whole subtree.
// Draw must have set the camera position and axes first, because strips and particles are turned
// to the camera as they are emitted.
void SceneRenderer::Collect(const Engine::GameObject& object, const Matrix4& view)
{
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        Engine::Component* raw = component.get();
        if (!raw->IsActiveAndEnabled()) continue;
        if (auto* renderer = dynamic_cast<Engine::Rendering::MeshRenderer*>(raw)) {
            const GpuMesh* mesh = MeshFor(*renderer);
            if (mesh == nullptr || mesh->count == 0) continue;
            const Matrix4 model = ModelOf(*object.Transform());
            const Vector3 origin{model.At(0, 3), model.At(1, 3), model.At(2, 3)};
            const auto& material = renderer->SharedMaterial();
            // The third row of the view matrix applied to the origin: the distance in front of the
            // camera, measured at the object's origin and not at its nearest point.
            const float depth = view.At(2, 0) * origin.x + view.At(2, 1) * origin.y + view.At(2, 2) * origin.z + view.At(2, 3);
            // Without a material the item is white and opaque, in queue 2000. The list's size
            // before the push serves as a sequence number that keeps ties in walk order.
            _items.push_back({mesh, material.get(), material ? material->RenderQueue() : 2000, renderer->SortingOrder(),
                              depth, static_cast<int>(_items.size()),
                              material ? material->Color() : Engine::Color::White(), model});
        } else if (auto* sprite = dynamic_cast<Engine::Rendering::SpriteRenderer*>(raw)) {
            EmitSprite(*sprite, object);
        } else if (auto* line = dynamic_cast<Engine::Rendering::LineRenderer*>(raw)) {
            const auto& transform = object.Transform();
            const bool world = line->UseWorldSpace();
            EmitStrip(*line, line->PositionCount(),
                      [&](int i) { return world ? line->Positions()[static_cast<std::size_t>(i)]
                                                : transform->TransformPoint(line->Positions()[static_cast<std::size_t>(i)]); },
                      line->StartWidth(), line->EndWidth());
        } else if (auto* trail = dynamic_cast<Engine::Rendering::TrailRenderer*>(raw)) {
            EmitStrip(*trail, trail->PositionCount(), [&](int i) { return trail->GetPosition(i); }, TRAIL_WIDTH, TRAIL_WIDTH);
        } else if (auto* particles = dynamic_cast<Engine::Rendering::ParticleSystem*>(raw)) {
            EmitParticles(*particles);
        } else if (auto* decal = dynamic_cast<Engine::Rendering::DecalProjector*>(raw)) {
            // A fully faded decal is left out here, because a single entry in _decals makes Draw
            // take the off-screen path.
            if (decal->FadeFactor() > 0.0f) _decals.push_back(decal);
        } else if (auto* outline = dynamic_cast<Engine::Rendering::Outline*>(raw)) {
            _outlines.push_back(outline);
        } else if (auto* volume = dynamic_cast<Engine::Rendering::Volume*>(raw)) {
            // The global volume with the highest priority wins and, on a tie, the first one found:
            // priorities 1, 3, 3 pick the second.
            if (volume->IsGlobal() && volume->Weight() > 0.0f && (!_hasVolume || volume->Priority() > _volumePriority)) {
                _hasVolume = true;
                _volumePriority = volume->Priority();
                _volumeWeight = volume->Weight();
            }
        } else if (!_hasLight) {
            // The first active light in walk order lights the whole scene and later ones are
            // ignored. Its forward axis is the direction the light travels, whatever its position.
            if (auto* light = dynamic_cast<Engine::Rendering::Light*>(raw)) {
                _hasLight = true;
                _lightDirection = object.Transform()->Forward().Normalized();
                const float intensity = light->Intensity();
                const Engine::Color c = light->Color();
                // May exceed 1: colour (1, 0.5, 0) at intensity 2 is (2, 1, 0), and the shader
                // caps the lit result.
                _lightColor = {c.r * intensity, c.g * intensity, c.b * intensity, 1.0f};
            }
        }
    }
    for (const auto& child : object.Transform()->Children()) Collect(*child, view);
}

// Without a material the geometry joins queue 3000.
void SceneRenderer::PushFlat(const Engine::Rendering::Renderer& renderer, GLuint texture, std::size_t first)
{
    const auto& material = renderer.SharedMaterial();
    PushFlat(material ? material->RenderQueue() : 3000, renderer.SortingOrder(), texture, first);
}

// Closes a run: everything from `first` to the end of _flatVertices becomes one item. Callers note
// `first` before emitting and must not mix in vertices of another texture.
void SceneRenderer::PushFlat(int queue, int order, GLuint texture, std::size_t first)
{
    _flatItems.push_back({queue, order, static_cast<int>(_flatItems.size()), texture, first, _flatVertices.size() - first});
}

// Each particle is a square spanned by the camera's right and up axes, so it faces the view. The
// whole system is one flat item, in the order the particles are stored.
void SceneRenderer::EmitParticles(const Engine::Rendering::ParticleSystem& system)
{
    const auto& particles = system.Particles();
    if (particles.empty()) return;
    const Engine::Color c = system.StartColor();
    const float lifetime = system.StartLifetime();
    const Vector3 right = _cameraRight * (system.StartSize() * 0.5f), up = _cameraUp * (system.StartSize() * 0.5f);
    const std::size_t first = _flatVertices.size();
    for (const auto& particle : particles) {
        // Fades out with age: 0.5 s left of 2 s gives a quarter of the start colour's alpha. A
        // lifetime of 0 would divide by zero and counts as opaque.
        const float alpha = c.a * (lifetime > 0.0f ? std::clamp(particle.remaining / lifetime, 0.0f, 1.0f) : 1.0f);
        const Vector3 p = particle.position;
        auto vertex = [&](Vector3 corner, float u, float v) {
            _flatVertices.push_back({corner.x, corner.y, corner.z, u, v, c.r, c.g, c.b, alpha});
        };
        const Vector3 a = p - right - up, b = p - right + up, d = p + right + up, e = p + right - up;
        vertex(a, 0, 1);
        vertex(b, 0, 0);
        vertex(d, 1, 0);
        vertex(a, 0, 1);
        vertex(d, 1, 0);
        vertex(e, 1, 1);
    }
    PushFlat(3000, 0, _textures.Dot(), first);
}

// An outline reaches its renderers through ForEachRenderer, so disabled ones have to be filtered
// again here. Renderers that are not meshes get no outline.
void SceneRenderer::CollectOutlines()
{
    for (const auto* outline : _outlines)
        outline->ForEachRenderer([&](const Engine::Rendering::Renderer& renderer) {
            const auto* mesh = dynamic_cast<const Engine::Rendering::MeshRenderer*>(&renderer);
            if (mesh == nullptr || !mesh->IsActiveAndEnabled()) return;
            const GpuMesh* gpu = MeshFor(*mesh);
            if (gpu == nullptr || gpu->count == 0) return;
            _outlineItems.push_back({gpu, outline->Color(), outline->Width(), ModelOf(*mesh->GameObject()->Transform())});
        });
}

void SceneRenderer::EmitSprite(const Engine::Rendering::SpriteRenderer& sprite, const Engine::GameObject& object)
{
    if (!sprite.Sprite()) return;
    const GLuint texture = _textures.ForSprite(sprite.Sprite().get());
    // Zero means there is no picture to draw, so the sprite is skipped.
    if (texture == 0) return;
    const auto& transform = object.Transform();
    const Engine::Color c = sprite.Color();
    // Flipping swaps the picture's left and right edges and leaves the corners in place, so
    // position and sorting do not change.
    const float u0 = sprite.FlipX() ? 1.0f : 0.0f, u1 = 1.0f - u0;
    auto vertex = [&](float x, float y, float u, float v) {
        const Vector3 p = transform->TransformPoint({x, y, 0});
        _flatVertices.push_back({p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
    };
    const std::size_t first = _flatVertices.size();
    // A unit square centred on the object's origin. v is 1 at the bottom and 0 at the top, so the
    // picture's top row has to be at v = 0.
    vertex(-0.5f, -0.5f, u0, 1);
    vertex(-0.5f, 0.5f, u0, 0);
    vertex(0.5f, 0.5f, u1, 0);
    vertex(-0.5f, -0.5f, u0, 1);
    vertex(0.5f, 0.5f, u1, 0);
    vertex(0.5f, -0.5f, u1, 1);
    PushFlat(sprite, texture, first);
}

// Builds a ribbon turned to the camera, with a left and a right edge point for each input point.
// `point` gives the world position for an index and is called more than once for the same one.
// Fewer than two points draw nothing; n points give n - 1 quads.
template <class Point>
void SceneRenderer::EmitStrip(const Engine::Rendering::Renderer& renderer, int count, Point&& point, float startWidth,
                              float endWidth)
{
    if (count < 2) return;
    const auto& material = renderer.SharedMaterial();
    const Engine::Color c = material ? material->Color() : Engine::Color::White();
    const std::size_t first = _flatVertices.size();
    Vector3 previousLeft{}, previousRight{};
    for (int i = 0; i < count; ++i) {
        const Vector3 p = point(i);
        // The last point has no successor, so it takes the direction of the segment before it.
        const Vector3 along = i + 1 < count ? point(i + 1) - p : p - point(i - 1);
        // Perpendicular to both the line and the sight line. The product vanishes where points
        // coincide or the line runs straight at the camera; Up then stands in, so the ribbon keeps
        // its width.
        Vector3 side = Vector3::Cross(along, _cameraPosition - p).Normalized();
        if (side == Vector3::Zero()) side = Vector3::Up();
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // Half the interpolated width: from 0.4 to 0.1 over 4 points, point 1 has t = 1/3, a width
        // of 0.3 and 0.15 to each side.
        const Vector3 half = side * ((startWidth + (endWidth - startWidth) * t) * 0.5f);
        const Vector3 left = p + half, right = p - half;
        if (i > 0) {
            // Reusing the previous edge points joins neighbouring quads without gaps at bends.
            for (const Vector3& v : {previousLeft, left, right, previousLeft, right, previousRight})
                _flatVertices.push_back({v.x, v.y, v.z, 0.5f, 0.5f, c.r, c.g, c.b, c.a});
        }
        previousLeft = left;
        previousRight = right;
    }
    PushFlat(renderer, _textures.White(), first);
}

void SceneRenderer::DrawFlat(const Matrix4& viewProjection)
{
    if (_flatItems.empty() || !_flat.Valid()) return;
    // Distance plays no part: queue, then sorting order, then the order of emission. The sequence
    // makes the result fixed, which std::sort alone does not promise for equal items.
    std::sort(_flatItems.begin(), _flatItems.end(), [](const FlatItem& a, const FlatItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    // The vertices are copied in sorted order so that neighbouring items lie side by side in the
    // buffer and can share a call.
    _flatSorted.clear();
    for (const FlatItem& item : _flatItems)
        _flatSorted.insert(_flatSorted.end(), _flatVertices.begin() + static_cast<std::ptrdiff_t>(item.first),
                           _flatVertices.begin() + static_cast<std::ptrdiff_t>(item.first + item.count));
    glBindVertexArray(_flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, _flatBuffer);
    const std::size_t bytes = _flatSorted.size() * sizeof(FlatVertex);
    // Grows at least twofold, so a slowly rising count does not reallocate on every frame. The old
    // content is dropped, which is fine as the whole list is uploaded next.
    if (bytes > _flatCapacity) {
        _flatCapacity = std::max(bytes, _flatCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_flatCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _flatSorted.data());
    glUseProgram(_flat.Id());
    glUniformMatrix4fv(_flat.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform1i(_flat.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    // Tested against the depth of opaque meshes but not written, so solid things hide flat
    // geometry while flat pieces blend over each other in sorted order.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Neighbours with one picture are one call.
    std::size_t start = 0, offset = 0;
    while (start < _flatItems.size()) {
        // Items of 6, 6 and 12 vertices with textures A, A, B become two calls: 12 vertices from
        // 0, then 12 from 12. `offset` counts vertices in _flatSorted.
        std::size_t end = start + 1, count = _flatItems[start].count;
        while (end < _flatItems.size() && _flatItems[end].texture == _flatItems[start].texture) count += _flatItems[end++].count;
        glBindTexture(GL_TEXTURE_2D, _flatItems[start].texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(offset), static_cast<GLsizei>(count));
        ++_drawCalls;
        offset += count;
        start = end;
    }
    glBindVertexArray(0);
    // Depth writes go back on for whatever draws next; a depth clear also obeys this mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Expects the destination framebuffer to be bound. Collecting comes before any drawing, because
// whether an off-screen target is needed depends on the decals and volumes found.
void SceneRenderer::Draw(int width, int height)
{
    _items.clear();
    _flatVertices.clear();
    _flatItems.clear();
    _outlines.clear();
    _outlineItems.clear();
    _decals.clear();
    _drawCalls = 0;
    _hasLight = false;
    _hasVolume = false;
    _volumeWeight = 0.0f;
    const auto camera = Engine::Rendering::Camera::Main();
    float scale = 1.0f;
    if (const auto pipeline = Engine::Rendering::QualitySettings::RenderPipeline(); pipeline && pipeline->IsScalable())
        scale = std::clamp(pipeline->RenderScale(), 0.1f, 2.0f);
    // A width of 1280 at scale 0.75 draws at 960. The floor of 1 keeps the target from having no
    // size.
    const int drawWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int drawHeight = std::max(1, static_cast<int>(std::lround(height * scale)));

    const bool drawScene = camera && _lit.Valid();
    Matrix4 viewProjection;
    if (drawScene) {
        const auto transform = camera->Transform();
        // Stored before the walk, since EmitStrip and EmitParticles read these while Collect runs.
        _cameraPosition = transform->Position();
        _cameraRight = transform->Right();
        _cameraUp = transform->Up();
        const Matrix4 view = Matrix4::View(transform->Position(), transform->Rotation());
        // Taken from the output size, so rounding of the scaled target does not distort the
        // picture.
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        viewProjection =
            Matrix4::Perspective(camera->FieldOfView(), aspect, camera->NearClipPlane(), camera->FarClipPlane()) * view;
        const int count = Engine::SceneManager::SceneCount();
        // One turn more than there are scenes: the last visits the objects kept across scene
        // loads.
        for (int i = 0; i <= count; ++i) {
            const auto scene = i < count ? Engine::SceneManager::GetSceneAt(i) : Engine::SceneManager::DontDestroyOnLoadScene();
            if (!scene) continue;
            for (const auto& root : scene->GetRootGameObjects()) Collect(*root, view);
        }
        CollectOutlines();
    }

    GLint screenFramebuffer = 0;
    // Remembered so that Composite can return to the caller's framebuffer, which need not be the
    // window's.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screenFramebuffer);
    // Decals read the scene's depth and a volume blurs the whole picture: both need the picture
    // in a texture first.
    const bool offScreen = drawWidth != width || drawHeight != height || !_decals.empty() || _hasVolume;
    if (offScreen) {
        EnsureTarget(drawWidth, drawHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer);
    }
    glViewport(0, 0, drawWidth, drawHeight);
    // The camera's background is used even when the lit program failed to build; black stands in
    // without a camera.
    const Engine::Color background = camera ? camera->BackgroundColor() : Engine::Color::Black();
    glClearColor(background.r, background.g, background.b, 1.0f);
    // glClear obeys the depth mask, so with writes off the old depth would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (drawScene) {
        // Goes first: it fills the depth that decals and flat geometry rely on, and uploads the
        // instances that the outline pass reads.
        DrawItems(viewProjection);
        DrawDecals(viewProjection, drawWidth, drawHeight);
        DrawFlat(viewProjection);
        DrawOutlines(viewProjection, drawWidth, drawHeight);
    }
    if (offScreen) Composite(static_cast<GLuint>(screenFramebuffer), width, height);
}

// Aims attributes 2 to 6 at instance `index`, since OpenGL 3.3 has no draw call with a base
// instance. An instance takes 80 bytes: index 3 starts at 240, with its colour at 304. The mesh's
// vertex array and _instanceBuffer must be bound, as the pointers are recorded in one and refer to
// the other.
void SceneRenderer::PointInstances(std::size_t index) const
{
    constexpr GLsizei STRIDE = FLOATS_PER_INSTANCE * sizeof(float);
    const std::size_t base = index * STRIDE;
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
                              reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(base + 16 * sizeof(float)));
}

// Works on the off-screen target, which Draw always picks when there are decals. Each decal is a
// box, and the shader colours the surface points found inside it.
void SceneRenderer::DrawDecals(const Matrix4& viewProjection, int width, int height)
{
    if (_decals.empty() || !_decal.Valid()) return;
    // The depth texture is read, so it leaves the target meanwhile (no write can reach it).
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
    glUseProgram(_decal.Id());
    glUniformMatrix4fv(_decal.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform2f(_decal.Uniform("uTargetSize"), static_cast<float>(width), static_cast<float>(height));
    glUniform3f(_decal.Uniform("uCameraPosition"), _cameraPosition.x, _cameraPosition.y, _cameraPosition.z);
    glUniform1i(_decal.Uniform("uDepth"), 0);
    glActiveTexture(GL_TEXTURE0);
    // Transparent meshes wrote no depth, so a decal lands on the opaque surface behind them.
    glBindTexture(GL_TEXTURE_2D, _targetDepth);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_decalVao);
    const GLint modelUniform = _decal.Uniform("uModel"), colorUniform = _decal.Uniform("uColor");
    const GLsizei boxVertices = _primitives[ShapeIndex(Engine::Rendering::MeshShape::Box)].count;
    for (const auto* decal : _decals) {
        const auto& transform = *decal->GameObject()->Transform();
        const Vector3 size = decal->Size();
        const Vector3 origin = transform.TransformPoint(Vector3::Zero());
        // The columns are scaled by the decal's size, so the unit box's sides at 0.5 in local
        // space mark the decal's edges in the shader.
        const Matrix4 model = Matrix4::FromColumns((transform.TransformPoint(Vector3::Right()) - origin) * size.x,
                                                   (transform.TransformPoint(Vector3::Up()) - origin) * size.y,
                                                   (transform.TransformPoint(Vector3::Forward()) - origin) * size.z, origin);
        const auto& material = decal->Material();
        const Engine::Color c = material ? material->Color() : Engine::Color::White();
        glUniformMatrix4fv(modelUniform, 1, GL_FALSE, model.m);
        glUniform4f(colorUniform, c.r, c.g, c.b, c.a * decal->FadeFactor());
        glDrawArrays(GL_TRIANGLES, 0, boxVertices);
        ++_drawCalls;
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Attached again before the flat and outline passes, which need its depth and stencil; the
    // texture is unbound first, as it may not be sampled while being drawn to.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _targetDepth, 0);
    glDepthMask(GL_TRUE);
}

// Outlines ignore depth, so they show through whatever stands in front. All silhouettes are marked
// before any colour is drawn, so no outline paints over another outlined mesh.
void SceneRenderer::DrawOutlines(const Matrix4& viewProjection, int width, int height)
{
    if (_outlineItems.empty() || !_outline.Valid()) return;
    // The silhouettes mark the stencil; the same silhouettes pushed out each way draw the
    // outline's colour only where they are not marked.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glUseProgram(_outline.Id());
    glUniformMatrix4fv(_outline.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    const GLint offsetUniform = _outline.Uniform("uOffset"), colorUniform = _outline.Uniform("uColor");
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    // Set before the clear, because glClear writes just the stencil bits this mask allows.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glUniform2f(offsetUniform, 0.0f, 0.0f);
    // DrawItems put the outline instances right after those of _items, so _items must keep its
    // size until this pass is done.
    const std::size_t firstInstance = _items.size();
    for (std::size_t i = 0; i < _outlineItems.size(); ++i) {
        glBindVertexArray(_outlineItems[i].mesh->vao);
        PointInstances(firstInstance + i);
        glDrawArraysInstanced(GL_TRIANGLES, 0, _outlineItems[i].mesh->count, 1);
        ++_drawCalls;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // From here the stencil is tested but left alone: a pixel passes where no silhouette marked
    // it, which leaves the rim.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (std::size_t i = 0; i < _outlineItems.size(); ++i) {
        const OutlineItem& item = _outlineItems[i];
        glBindVertexArray(item.mesh->vao);
        PointInstances(firstInstance + i);
        glUniform4f(colorUniform, item.color.r, item.color.g, item.color.b, item.color.a);
        const float pixels = std::clamp(item.width, 1.0f, 32.0f);
        for (const auto& direction : OUTLINE_DIRECTIONS) {
            // Clip space is 2 units wide, so 4 pixels on a target 800 wide are 4 * 2 / 800 = 0.01.
            // The shader multiplies by w to undo the perspective division, which gives near and
            // far objects the same rim.
            glUniform2f(offsetUniform, direction[0] * pixels * 2.0f / static_cast<float>(width),
                        direction[1] * pixels * 2.0f / static_cast<float>(height));
            glDrawArraysInstanced(GL_TRIANGLES, 0, item.mesh->count, 1);
            ++_drawCalls;
        }
    }
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::Composite(GLuint screenFramebuffer, int width, int height)
{
    // Leaving the off-screen target first is required: its colour texture is sampled below and
    // must not be the draw target as well.
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer);
    glViewport(0, 0, width, height);
    if (!_composite.Valid()) return;
    glUseProgram(_composite.Id());
    glUniform1i(_composite.Uniform("uColor"), 0);
    // Without a volume the radius is 0 and the shader makes a plain copy, stretched to the output
    // size if the scale differs.
    const float radius = _hasVolume ? BLUR_PIXELS * _volumeWeight : 0.0f;
    // Five taps span the radius each way.
    glUniform2f(_composite.Uniform("uStep"), radius * 0.5f / static_cast<float>(width),
                radius * 0.5f / static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _targetColor);
    glDisable(GL_DEPTH_TEST);
    // Blending is off so that the picture replaces what the framebuffer held.
    glDisable(GL_BLEND);
    glBindVertexArray(_screenVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Sorts the items, uploads one instance record for each item and outline, then draws runs that
// share a mesh with one instanced call.
void SceneRenderer::DrawItems(const Matrix4& viewProjection)
{
    // Opaque first, by queue and sorting order, then grouped by mesh and material so neighbours
    // batch; transparent ones far to near so they blend over what is behind them.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        // The queues are equal by this point, so testing one of them is enough.
        if (a.queue >= TRANSPARENT_QUEUE) {
            if (a.depth != b.depth) return a.depth > b.depth;
        } else {
            if (a.mesh != b.mesh) return a.mesh < b.mesh;
            if (a.material != b.material) return a.material < b.material;
        }
        return a.sequence < b.sequence;
    });
    _instanceData.clear();
    for (const Item& item : _items) {
        // Written after the sort, so instance i belongs to _items[i]; the matrix is already in the
        // column order the shader reads.
        _instanceData.insert(_instanceData.end(), item.model.m, item.model.m + 16);
        _instanceData.insert(_instanceData.end(), {item.color.r, item.color.g, item.color.b, item.color.a});
    }
    // The outlined meshes' instances follow, for the outline pass.
    for (const OutlineItem& item : _outlineItems) {
        _instanceData.insert(_instanceData.end(), item.model.m, item.model.m + 16);
        _instanceData.insert(_instanceData.end(), {item.color.r, item.color.g, item.color.b, item.color.a});
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = _instanceData.size() * sizeof(float);
    // Storage at least doubles when it is too small and is otherwise kept from frame to frame.
    if (bytes > _instanceCapacity) {
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _instanceData.data());

    glUseProgram(_lit.Id());
    glUniformMatrix4fv(_lit.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform3f(_lit.Uniform("uLightDirection"), _lightDirection.x, _lightDirection.y, _lightDirection.z);
    glUniform3f(_lit.Uniform("uLightColor"), _lightColor.r, _lightColor.g, _lightColor.b);
    glUniform1f(_lit.Uniform("uAmbient"), AMBIENT);
    glUniform1i(_lit.Uniform("uLit"), _hasLight ? 1 : 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Data meshes promise no winding, so both sides of each face are drawn.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t start = 0;
    while (start < _items.size()) {
        std::size_t end = start + 1;
        const bool transparent = _items[start].queue >= TRANSPARENT_QUEUE;
        // Materials may differ inside a batch because their colour travels with the instance.
        // Opaque and transparent items never share one, as the depth mask differs: box, box,
        // sphere, all opaque, take two calls.
        while (end < _items.size() && _items[end].mesh == _items[start].mesh &&
               (_items[end].queue >= TRANSPARENT_QUEUE) == transparent)
            ++end;
        // Transparent items leave depth alone, so they cannot hide what is drawn after them.
        glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        const GpuMesh& mesh = *_items[start].mesh;
        glBindVertexArray(mesh.vao);
        PointInstances(start);
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, static_cast<GLsizei>(end - start));
        ++_drawCalls;
        start = end;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Keeps the target while the size stays the same; a new size replaces the textures' storage under
// the same names. It may leave framebuffer 0 or the target bound, so Draw binds the target itself
// afterwards.
void SceneRenderer::EnsureTarget(int width, int height)
{
    if (_targetFramebuffer != 0 && width == _targetWidth && height == _targetHeight) return;
    if (_targetFramebuffer == 0) {
        glGenFramebuffers(1, &_targetFramebuffer);
        glGenTextures(1, &_targetColor);
        glGenTextures(1, &_targetDepth);
    }
    auto storage = [](GLuint texture, GLint format, int w, int h, GLenum layout, GLenum type) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, layout, type, nullptr);
        // Colour is smoothed for scaling and blurring, while depth is read exactly. A filter
        // without mipmaps is needed in any case, as the default one would leave these single-level
        // textures incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, layout == GL_RGBA ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, layout == GL_RGBA ? GL_LINEAR : GL_NEAREST);
        // Blur taps beyond the border repeat the edge pixels and do not wrap round to the far
        // side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    };
    storage(_targetColor, GL_RGBA8, width, height, GL_RGBA, GL_UNSIGNED_BYTE);
    // One texture holds both: decals sample its depth and outlines use its stencil.
    storage(_targetDepth, GL_DEPTH24_STENCIL8, width, height, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _targetColor, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _targetDepth, 0);
    _targetWidth = width;
    _targetHeight = height;
}

} // namespace Engine::Presentation
