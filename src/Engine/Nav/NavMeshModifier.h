#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"

namespace Engine::Nav {

// Gives the colliders of its object and the objects below it a navigation area (by name) when a
// surface builds, or leaves them out. The nearest modifier above a collider wins.
// Data: "area", "ignoreFromBuild".
class NavMeshModifier : public Engine::Component {
public:
    const std::string& Area() const { return _area; }
    void SetArea(std::string area) { _area = std::move(area); }
    bool IgnoreFromBuild() const { return _ignoreFromBuild; }
    void SetIgnoreFromBuild(bool value) { _ignoreFromBuild = value; }

    static void Register(Engine::TypeBuilder<NavMeshModifier> type);

private:
    std::string _area = "Walkable";
    bool _ignoreFromBuild = false;
};

} // namespace Engine::Nav
