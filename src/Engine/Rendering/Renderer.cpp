/*
 * Manages a renderer's material, which is either shared with others or its own. One pointer serves
 * both cases, and a flag tells whether Material() must copy before handing it out.
 */
#include "Engine/Rendering/Renderer.h"

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Rendering {

void Renderer::SetSharedMaterial(std::shared_ptr<Engine::Rendering::Material> material)
{
    _sharedMaterial = std::move(material);
    // Clearing the flag makes the next Material() call copy again, so edits made through it do not
    // reach the shared material.
    _ownsMaterial = false;
}

std::shared_ptr<Engine::Rendering::Material> Renderer::Material()
{
    if (!_ownsMaterial) {
        _sharedMaterial = _sharedMaterial ? std::make_shared<Engine::Rendering::Material>(*_sharedMaterial)
                                          : std::make_shared<Engine::Rendering::Material>();
        // Later calls now return this same object, so earlier edits are kept.
        _ownsMaterial = true;
    }
    return _sharedMaterial;
}

void Renderer::SetMaterial(std::shared_ptr<Engine::Rendering::Material> material)
{
    _sharedMaterial = std::move(material);
    _ownsMaterial = true;
}

std::shared_ptr<Engine::Transform> Renderer::ProbeAnchor() const
{
    // The anchor is held weakly, so this renderer does not keep the transform alive.
    return Engine::AliveOrNull(_probeAnchor);
}

void Renderer::Register(Engine::TypeBuilder<Renderer> type)
{
    type.Field("sortingOrder", &Renderer::_sortingOrder)
        .Field("sharedMaterial", &Renderer::_sharedMaterial)
        .Field("probeAnchor", &Renderer::_probeAnchor);
}

static const Engine::TypeRegistration<Renderer> s_rendererType{"Engine::Rendering::Renderer"};

} // namespace Engine::Rendering
