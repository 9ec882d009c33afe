#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Game/_Dev/CheckPoints/CheckPoint.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Gameplay::CheckPoints {

// The check points of a level (position = index) and the index of the last one reached (-1:
// none), which the game save carries. At game start the check points up to the stored index are
// completed in order, replaying their appliers; reaching one stores its index and saves.
class CheckPointsController : public Engine::Component,
                              public virtual Modules::Gameplay::IGameStartListener,
                              public virtual Modules::Gameplay::IGameFinishListener {
public:
    std::vector<std::weak_ptr<CheckPoint>> CheckPoints;

    void OnStartGame() override;
    void OnFinishGame() override;
    // Completes the check points 0..index (those the level has).
    void CompleteCheckPoint(int index);

    int CheckPointIndex() const noexcept { return _checkPointIndex; }
    // Only a level with check points takes an index.
    void SetupCheckPointIndex(int index) {
        if (HasCheckPoints()) _checkPointIndex = index;
    }
    bool HasCheckPoints() const noexcept { return !CheckPoints.empty(); }
    bool IsActivateAnyCheckPoint() const noexcept { return _checkPointIndex >= 0; }
    // The stored check point's place; zero when it is not in the list.
    Engine::Vector3 GetCheckPointPosition() const;
    // An editing aid: every check point of the loaded scenes, unsorted.
    void FindCheckPoints();

    static void Register(Engine::TypeBuilder<CheckPointsController> type);

private:
    void OnCheckPointActivated(const std::shared_ptr<CheckPoint>& checkPoint);
    using ActivatedAction = Engine::Action<const std::shared_ptr<CheckPoint>&>;
    ActivatedAction ActivatedHandler() { return ActivatedAction::Bind<&CheckPointsController::OnCheckPointActivated>(this); }

    int _checkPointIndex = -1;
};

} // namespace Game::Gameplay::CheckPoints
