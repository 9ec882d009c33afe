#include "Engine/Presentation/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Presentation/TextureCache.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderPipelineAsset.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine::Presentation {

namespace {

constexpr int FLOATS_PER_INSTANCE = 20; // model matrix, colour
constexpr int TRANSPARENT_QUEUE = 2501;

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

int ShapeIndex(Engine::Rendering::MeshShape shape)
{
    return static_cast<int>(shape);
}

} // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : _textures(textures), _flat("flat", FLAT_VERTEX, FLAT_FRAGMENT), _lit("lit", LIT_VERTEX, LIT_FRAGMENT)
{
    glGenVertexArrays(1, &_flatVao);
    glGenBuffers(1, &_flatBuffer);
    glBindVertexArray(_flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, _flatBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<const void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    _flatVertices.reserve(8192);
    _flatSorted.reserve(8192);
    _flatItems.reserve(512);
    glGenBuffers(1, &_instanceBuffer);
    for (auto shape : {Engine::Rendering::MeshShape::Box, Engine::Rendering::MeshShape::Sphere,
                       Engine::Rendering::MeshShape::Capsule, Engine::Rendering::MeshShape::Plane})
        _primitives[ShapeIndex(shape)] = Upload(MeshGeometry::Primitive(shape));
    _items.reserve(4096);
    _instanceData.reserve(4096 * FLOATS_PER_INSTANCE);
}

SceneRenderer::~SceneRenderer()
{
    for (GpuMesh& mesh : _primitives) Release(mesh);
    for (auto& [key, cached] : _meshes) Release(cached.gpu);
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_flatBuffer);
    glDeleteVertexArrays(1, &_flatVao);
    if (_targetFramebuffer != 0) {
        glDeleteFramebuffers(1, &_targetFramebuffer);
        glDeleteRenderbuffers(1, &_targetColor);
        glDeleteRenderbuffers(1, &_targetDepth);
    }
}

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
    mesh = {};
}

const SceneRenderer::GpuMesh* SceneRenderer::MeshFor(const Engine::Rendering::MeshRenderer& renderer)
{
    const auto& mesh = renderer.SharedMesh();
    if (!mesh) return nullptr;
    if (mesh->Shape() != Engine::Rendering::MeshShape::Triangles) return &_primitives[ShapeIndex(mesh->Shape())];
    auto found = _meshes.find(mesh.get());
    if (found != _meshes.end()) {
        if (found->second.source.lock() == mesh) return &found->second.gpu;
        Release(found->second.gpu); // a new mesh at a freed one's address
        _meshes.erase(found);
    }
    int skipped = 0;
    const MeshGeometry geometry = MeshGeometry::FromTriangles(mesh->Vertices(), mesh->Triangles(), skipped);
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

void SceneRenderer::Collect(const Engine::GameObject& object, const Matrix4& view)
{
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        Engine::Component* raw = component.get();
        if (!raw->IsActiveAndEnabled()) continue;
        if (auto* renderer = dynamic_cast<Engine::Rendering::MeshRenderer*>(raw)) {
            const GpuMesh* mesh = MeshFor(*renderer);
            if (mesh == nullptr || mesh->count == 0) continue;
            const auto& transform = object.Transform();
            const Vector3 origin = transform->TransformPoint(Vector3::Zero());
            const Matrix4 model = Matrix4::FromColumns(transform->TransformPoint(Vector3::Right()) - origin,
                                                       transform->TransformPoint(Vector3::Up()) - origin,
                                                       transform->TransformPoint(Vector3::Forward()) - origin, origin);
            const auto& material = renderer->SharedMaterial();
            const float depth = view.At(2, 0) * origin.x + view.At(2, 1) * origin.y + view.At(2, 2) * origin.z + view.At(2, 3);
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
        } else if (!_hasLight) {
            if (auto* light = dynamic_cast<Engine::Rendering::Light*>(raw)) {
                _hasLight = true;
                _lightDirection = object.Transform()->Forward().Normalized();
                const float intensity = light->Intensity();
                const Engine::Color c = light->Color();
                _lightColor = {c.r * intensity, c.g * intensity, c.b * intensity, 1.0f};
            }
        }
    }
    for (const auto& child : object.Transform()->Children()) Collect(*child, view);
}

void SceneRenderer::PushFlat(const Engine::Rendering::Renderer& renderer, GLuint texture, std::size_t first)
{
    const auto& material = renderer.SharedMaterial();
    _flatItems.push_back({material ? material->RenderQueue() : 3000, renderer.SortingOrder(),
                          static_cast<int>(_flatItems.size()), texture, first, _flatVertices.size() - first});
}

void SceneRenderer::EmitSprite(const Engine::Rendering::SpriteRenderer& sprite, const Engine::GameObject& object)
{
    if (!sprite.Sprite()) return;
    const GLuint texture = _textures.ForSprite(sprite.Sprite().get());
    if (texture == 0) return;
    const auto& transform = object.Transform();
    const Engine::Color c = sprite.Color();
    const float u0 = sprite.FlipX() ? 1.0f : 0.0f, u1 = 1.0f - u0;
    auto vertex = [&](float x, float y, float u, float v) {
        const Vector3 p = transform->TransformPoint({x, y, 0});
        _flatVertices.push_back({p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a});
    };
    const std::size_t first = _flatVertices.size();
    vertex(-0.5f, -0.5f, u0, 1);
    vertex(-0.5f, 0.5f, u0, 0);
    vertex(0.5f, 0.5f, u1, 0);
    vertex(-0.5f, -0.5f, u0, 1);
    vertex(0.5f, 0.5f, u1, 0);
    vertex(0.5f, -0.5f, u1, 1);
    PushFlat(sprite, texture, first);
}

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
        const Vector3 along = i + 1 < count ? point(i + 1) - p : p - point(i - 1);
        Vector3 side = Vector3::Cross(along, _cameraPosition - p).Normalized();
        if (side == Vector3::Zero()) side = Vector3::Up();
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 half = side * ((startWidth + (endWidth - startWidth) * t) * 0.5f);
        const Vector3 left = p + half, right = p - half;
        if (i > 0) {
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
    std::sort(_flatItems.begin(), _flatItems.end(), [](const FlatItem& a, const FlatItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    _flatSorted.clear();
    for (const FlatItem& item : _flatItems)
        _flatSorted.insert(_flatSorted.end(), _flatVertices.begin() + static_cast<std::ptrdiff_t>(item.first),
                           _flatVertices.begin() + static_cast<std::ptrdiff_t>(item.first + item.count));
    glBindVertexArray(_flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, _flatBuffer);
    const std::size_t bytes = _flatSorted.size() * sizeof(FlatVertex);
    if (bytes > _flatCapacity) {
        _flatCapacity = std::max(bytes, _flatCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_flatCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _flatSorted.data());
    glUseProgram(_flat.Id());
    glUniformMatrix4fv(_flat.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform1i(_flat.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Neighbours with one picture are one call.
    std::size_t start = 0, offset = 0;
    while (start < _flatItems.size()) {
        std::size_t end = start + 1, count = _flatItems[start].count;
        while (end < _flatItems.size() && _flatItems[end].texture == _flatItems[start].texture) count += _flatItems[end++].count;
        glBindTexture(GL_TEXTURE_2D, _flatItems[start].texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(offset), static_cast<GLsizei>(count));
        ++_drawCalls;
        offset += count;
        start = end;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::Draw(int width, int height)
{
    _items.clear();
    _flatVertices.clear();
    _flatItems.clear();
    _drawCalls = 0;
    _hasLight = false;
    const auto camera = Engine::Rendering::Camera::Main();
    float scale = 1.0f;
    if (const auto pipeline = Engine::Rendering::QualitySettings::RenderPipeline(); pipeline && pipeline->IsScalable())
        scale = std::clamp(pipeline->RenderScale(), 0.1f, 2.0f);
    const int drawWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int drawHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
    GLint screenFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screenFramebuffer);
    const bool scaled = drawWidth != width || drawHeight != height;
    if (scaled) {
        EnsureTarget(drawWidth, drawHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer);
    }
    glViewport(0, 0, drawWidth, drawHeight);
    const Engine::Color background = camera ? camera->BackgroundColor() : Engine::Color::Black();
    glClearColor(background.r, background.g, background.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera && _lit.Valid()) {
        const auto transform = camera->Transform();
        _cameraPosition = transform->Position();
        const Matrix4 view = Matrix4::View(transform->Position(), transform->Rotation());
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const Matrix4 projection =
            Matrix4::Perspective(camera->FieldOfView(), aspect, camera->NearClipPlane(), camera->FarClipPlane());
        const int count = Engine::SceneManager::SceneCount();
        for (int i = 0; i <= count; ++i) {
            const auto scene = i < count ? Engine::SceneManager::GetSceneAt(i) : Engine::SceneManager::DontDestroyOnLoadScene();
            if (!scene) continue;
            for (const auto& root : scene->GetRootGameObjects()) Collect(*root, view);
        }
        DrawItems(projection * view);
        DrawFlat(projection * view);
    }
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _targetFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer));
        glBlitFramebuffer(0, 0, drawWidth, drawHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer));
        glViewport(0, 0, width, height);
    }
}

void SceneRenderer::DrawItems(const Matrix4& viewProjection)
{
    // Opaque first, by queue and sorting order, then grouped by mesh and material so neighbours
    // batch; transparent ones far to near so they blend over what is behind them.
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.order != b.order) return a.order < b.order;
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
        _instanceData.insert(_instanceData.end(), item.model.m, item.model.m + 16);
        _instanceData.insert(_instanceData.end(), {item.color.r, item.color.g, item.color.b, item.color.a});
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const std::size_t bytes = _instanceData.size() * sizeof(float);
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
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    constexpr GLsizei STRIDE = FLOATS_PER_INSTANCE * sizeof(float);
    std::size_t start = 0;
    while (start < _items.size()) {
        std::size_t end = start + 1;
        const bool transparent = _items[start].queue >= TRANSPARENT_QUEUE;
        while (end < _items.size() && _items[end].mesh == _items[start].mesh &&
               (_items[end].queue >= TRANSPARENT_QUEUE) == transparent)
            ++end;
        glDepthMask(transparent ? GL_FALSE : GL_TRUE);
        const GpuMesh& mesh = *_items[start].mesh;
        glBindVertexArray(mesh.vao);
        const std::size_t base = start * STRIDE;
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, STRIDE,
                                  reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(base + 16 * sizeof(float)));
        glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.count, static_cast<GLsizei>(end - start));
        ++_drawCalls;
        start = end;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::EnsureTarget(int width, int height)
{
    if (_targetFramebuffer != 0 && width == _targetWidth && height == _targetHeight) return;
    if (_targetFramebuffer == 0) {
        glGenFramebuffers(1, &_targetFramebuffer);
        glGenRenderbuffers(1, &_targetColor);
        glGenRenderbuffers(1, &_targetDepth);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _targetColor);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _targetDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _targetFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _targetColor);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _targetDepth);
    _targetWidth = width;
    _targetHeight = height;
}

} // namespace Engine::Presentation
