#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Material.h"

namespace Engine::Rendering {

// Projects a material onto the surfaces in its box (size along its forward); the fade factor
// (0..1) fades it out.
class DecalProjector : public Engine::Component {
public:
    const std::shared_ptr<Engine::Rendering::Material>& Material() const noexcept { return _material; }
    void SetMaterial(std::shared_ptr<Engine::Rendering::Material> material) noexcept { _material = std::move(material); }
    float FadeFactor() const noexcept { return _fadeFactor; }
    // Kept within 0..1.
    void SetFadeFactor(float fade) noexcept;
    Engine::Vector3 Size() const noexcept { return _size; }
    void SetSize(Engine::Vector3 size) noexcept { _size = size; }

    static void Register(Engine::TypeBuilder<DecalProjector> type);

private:
    std::shared_ptr<Engine::Rendering::Material> _material;
    float _fadeFactor = 1.0f;
    Engine::Vector3 _size{1.0f, 1.0f, 1.0f};
};

} // namespace Engine::Rendering
