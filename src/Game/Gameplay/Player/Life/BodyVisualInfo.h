#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Rendering/Sprite.h"

namespace Game::Gameplay {

// One damaged look of a body part: its sprite applies at or below HealthPercent, and the objects
// of the undamaged look are hidden with it. Data: "HealthPercent", "Sprite", "HasDependency",
// "DependencyObjects".
struct BodyVisualInfo {
    float HealthPercent = 0.0f;
    std::shared_ptr<Engine::Sprite> Sprite;
    bool HasDependency = false;
    std::vector<std::shared_ptr<Engine::GameObject>> DependencyObjects;

    void EnableDependency() const;
    void DisableDependency() const;

    static void Register(Engine::TypeBuilder<BodyVisualInfo> type);
};

} // namespace Game::Gameplay
