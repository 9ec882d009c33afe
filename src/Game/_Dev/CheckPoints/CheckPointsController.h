#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector3.h"
#include "Game/_Dev/CheckPoints/CheckPoint.h"

namespace Game::Gameplay::CheckPoints {

// The check points of a level and the index of the last one reached (-1: none), which the
// level's save sets.
class CheckPointsController : public Engine::Component {
public:
    std::vector<std::weak_ptr<CheckPoint>> CheckPoints;

    int CheckPointIndex() const noexcept { return _checkPointIndex; }
    // Only a level with check points takes an index.
    void SetupCheckPointIndex(int index) {
        if (HasCheckPoints()) _checkPointIndex = index;
    }
    bool HasCheckPoints() const noexcept { return !CheckPoints.empty(); }
    bool IsActivateAnyCheckPoint() const noexcept { return _checkPointIndex >= 0; }
    // The stored check point's place; zero when it is not in the list.
    Engine::Vector3 GetCheckPointPosition() const;

    static void Register(Engine::TypeBuilder<CheckPointsController> type);

private:
    int _checkPointIndex = -1;
};

} // namespace Game::Gameplay::CheckPoints
