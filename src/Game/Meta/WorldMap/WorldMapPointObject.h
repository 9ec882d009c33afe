#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/WorldMap/WorldMapPointConfig.h"

namespace Game::Meta {

class WorldMapPointsManager;

// A spawned 3D point of the map.
class WorldMapPointObject : public Engine::Component {
public:
    Engine::Signal<> OnPointSelected;

    void Construct(std::shared_ptr<WorldMapPointConfig> config, const std::shared_ptr<WorldMapPointsManager>& manager);
    // The manager's selection first, then its own event.
    void SelectPoint();
    const std::shared_ptr<WorldMapPointConfig>& Config() const noexcept { return _config; }

    static void Register(Engine::TypeBuilder<WorldMapPointObject>) {}

private:
    std::weak_ptr<WorldMapPointsManager> _manager;
    std::shared_ptr<WorldMapPointConfig> _config;
};

} // namespace Game::Meta
