#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Meta {

// The camp's spawner of world-map points; Instance is the first live one. The points themselves
// come with the world map.
class WorldMapPointsManager : public Engine::Component {
public:
    static std::shared_ptr<WorldMapPointsManager> Instance();

    static void Register(Engine::TypeBuilder<WorldMapPointsManager>) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Game::Meta
