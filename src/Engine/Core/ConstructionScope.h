#pragma once

namespace Engine {

// While one is open, new scene objects and added components get no lifecycle calls. When the
// outermost scope closes, everything made inside runs its creation steps: for each active object,
// parents before children, Awake of its new components in the order added, then their OnEnable.
// Start follows as usual. Loading a scene and instantiating a template use it so that references
// between the new objects are set before any Awake runs. Scopes nest.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

    static bool IsOpen() noexcept;
};

} // namespace Engine
