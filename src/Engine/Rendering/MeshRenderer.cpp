/*
 * Registers the mesh and mesh renderer types by name through two static objects.
 */
#include "Engine/Rendering/MeshRenderer.h"

#include "Engine/Data/TypeRegistration.h"

namespace Engine::Rendering {

static const Engine::TypeRegistration<Mesh> s_meshType{"Engine::Rendering::Mesh"};
static const Engine::TypeRegistration<MeshRenderer> s_meshRendererType{"Engine::Rendering::MeshRenderer"};

} // namespace Engine::Rendering
