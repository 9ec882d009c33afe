#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/ObjectTemplate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/WorldMap/WorldMapPointConfigService.h"

namespace Game::Meta {

class WorldMapPointObject;
class WorldMapPointView;
class WorldMapView;

// The camp's spawner of world-map points by quest state; Instance is the first live one.
class WorldMapPointsManager : public Engine::Component {
public:
    using PointEntry = std::pair<std::shared_ptr<WorldMapPointObject>, std::shared_ptr<WorldMapPointView>>;

    Engine::Signal<std::shared_ptr<WorldMapPointConfig>> OnPointSelected;

    static std::shared_ptr<WorldMapPointsManager> Instance();

    // Rebuilds the map: the points the quest state opens, then the debug points when debugging.
    void SetPoints();
    // Every point and marker back to the pool.
    void ClearPoints();
    std::shared_ptr<WorldMapPointObject> SpawnWorldMapPoint(const std::shared_ptr<WorldMapPointConfig>& config);
    // Among the quest line's, the debug and the other configs.
    bool TryGetConfig(const std::string& id, std::shared_ptr<WorldMapPointConfig>& config) const;
    std::shared_ptr<WorldMapPointObject> GetActivePoint() const;
    void SelectPoint(const std::shared_ptr<WorldMapPointConfig>& config) { OnPointSelected.Invoke(config); }
    bool IsLocationQuestComplete(const std::string& locationQuestId) const;
    bool IsCurrentLocationQuest(const std::string& locationQuestId) const;

    // In spawn order; a point spawned again replaces its marker in place.
    const std::vector<PointEntry>& Points() const noexcept { return _worldMapPoints; }

    struct Parts {
        std::shared_ptr<WorldMapPointConfigService> ConfigService;
        std::shared_ptr<Engine::ObjectTemplate> PointTemplate, MarkerTemplate;
        std::shared_ptr<Engine::Transform> PointsContainer, WorldToScreenViewContainer;
        bool UseDebug = false;
        std::vector<std::shared_ptr<WorldMapPointConfig>> DebugConfigs, OterConfigs;
    };
    void Wire(const Parts& parts);

    static void Register(Engine::TypeBuilder<WorldMapPointsManager> type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool DecidesToShow(const WorldMapPointConfig& config) const;

    std::shared_ptr<WorldMapPointConfigService> _configService;
    std::shared_ptr<Engine::ObjectTemplate> _pointTemplate;
    std::weak_ptr<Engine::Transform> _pointsContainer;
    std::shared_ptr<Engine::ObjectTemplate> _markerTemplate;
    std::weak_ptr<Engine::Transform> _worldToScreenViewContainer;
    std::weak_ptr<WorldMapView> _worldMapView;
    bool _useDebug = false;
    std::vector<std::shared_ptr<WorldMapPointConfig>> _debugConfigs;
    std::vector<std::shared_ptr<WorldMapPointConfig>> _oterConfigs;
    std::vector<PointEntry> _worldMapPoints;
};

} // namespace Game::Meta
