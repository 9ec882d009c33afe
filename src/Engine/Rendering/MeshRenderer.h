#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine::Rendering {

// Draws a mesh in its material's colour; without a mesh it draws nothing.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const noexcept { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) noexcept { _mesh = std::move(mesh); }

    static void Register(Engine::TypeBuilder<MeshRenderer> type) {
        type.Base<Renderer>().Field("mesh", &MeshRenderer::_mesh);
    }

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Engine::Rendering
