#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"

namespace Game::Gameplay {

// An authoring chain without planning: each instance moves itself to the shared spawn position
// when it starts and moves that position to its own exit; SpawnNextModule loads a random scene of
// its list additively.
class ModuleController : public Engine::Component {
public:
    void SpawnNextModule();

    static Engine::Vector3 ModuleSpawnPosition() noexcept { return s_moduleSpawnPosition; }
    // Back to the origin (a new chain; tests).
    static void ResetModuleSpawnPosition() noexcept { s_moduleSpawnPosition = Engine::Vector3::Zero(); }

    static void Register(Engine::TypeBuilder<ModuleController> type);

protected:
    void Start() override;

private:
    std::weak_ptr<Engine::Transform> _nextModuleSpawnPosition;
    std::vector<std::string> _scenes;

    static inline Engine::Vector3 s_moduleSpawnPosition;
};

} // namespace Game::Gameplay
