/*
 * Links the selection of a map point to the location card and to the start of travel. Wire hands
 * in the points manager and the two views, all held weakly, and the configuration on display is
 * kept in _currentConfig between calls.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/WorldMap/WorldMapLocationView.h"
#include "Game/Meta/WorldMap/WorldMapPointConfig.h"
#include "Game/Meta/WorldMap/WorldMapSquadView.h"

namespace Game::Meta {

class WorldMapPointsManager;

// The location card: a selected point shows its card; travel fixes the squad when the location
// asks, raises OnMissionMoved with the point's id, saves and loads the mission.
class WorldMapLocationViewPresenter : public virtual Engine::Object {
public:
    Engine::Signal<std::string> OnMissionMoved;

    ~WorldMapLocationViewPresenter() override;

    void OnStartGame();
    void OnFinishGame();
    void ShowView();
    void HideView();
    bool IsShow() const;
    void Travel();
    void Close();

    const std::shared_ptr<WorldMapPointConfig>& CurrentConfig() const noexcept { return _currentConfig; }

    // Only stores the references: it subscribes to nothing and leaves _currentConfig and the
    // _listened members as they were.
    void Wire(const std::shared_ptr<WorldMapPointsManager>& manager, const std::shared_ptr<WorldMapLocationView>& locationView,
              const std::shared_ptr<WorldMapSquadView>& squadView) {
        _pointsManager = manager;
        _locationView = locationView;
        _squadView = squadView;
    }

    static void Register(Engine::TypeBuilder<WorldMapLocationViewPresenter> type);

private:
    void OnPointSelected(std::shared_ptr<WorldMapPointConfig> config);

    std::weak_ptr<WorldMapPointsManager> _pointsManager;
    std::weak_ptr<WorldMapLocationView> _locationView;
    std::weak_ptr<WorldMapSquadView> _squadView;
    // Held by shared pointer, so the configuration outlives any despawned point object that also
    // refers to it.
    std::shared_ptr<WorldMapPointConfig> _currentConfig;
    // Kept apart from _pointsManager because Wire can overwrite that one, while this still refers
    // to the earlier manager.
    std::weak_ptr<WorldMapPointsManager> _listenedManager;
    std::weak_ptr<WorldMapLocationView> _listenedView;
};

} // namespace Game::Meta
