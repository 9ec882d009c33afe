#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Material.h"

namespace Engine::Rendering {

// Draws a scene object: whether it draws is the component's Enabled(); its order among sprites,
// its material and the transform its light probes are sampled at (its own when none).
class Renderer : public Engine::Component {
public:
    int SortingOrder() const noexcept { return _sortingOrder; }
    void SetSortingOrder(int order) noexcept { _sortingOrder = order; }

    // The material as authored, shared with every renderer that uses it.
    const std::shared_ptr<Engine::Rendering::Material>& SharedMaterial() const noexcept { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Engine::Rendering::Material> material);
    // This renderer's own material: on first use a copy of the shared one (a new default material
    // when there is none), which then becomes the shared one of this renderer.
    std::shared_ptr<Engine::Rendering::Material> Material();
    void SetMaterial(std::shared_ptr<Engine::Rendering::Material> material);

    std::shared_ptr<Engine::Transform> ProbeAnchor() const;
    void SetProbeAnchor(const std::shared_ptr<Engine::Transform>& anchor) { _probeAnchor = anchor; }

    static void Register(Engine::TypeBuilder<Renderer> type);

private:
    int _sortingOrder = 0;
    std::shared_ptr<Engine::Rendering::Material> _sharedMaterial;
    bool _ownsMaterial = false;
    std::weak_ptr<Engine::Transform> _probeAnchor;
};

} // namespace Engine::Rendering
