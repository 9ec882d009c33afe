#include "Game/_Dev/CheckPoints/CheckPointsController.h"

#include "Engine/Data/TypeRegistration.h"

namespace Game::Gameplay::CheckPoints {

Engine::Vector3 CheckPointsController::GetCheckPointPosition() const
{
    if (_checkPointIndex < 0 || _checkPointIndex >= static_cast<int>(CheckPoints.size())) return Engine::Vector3::Zero();
    auto checkPoint = CheckPoints[static_cast<std::size_t>(_checkPointIndex)].lock();
    auto point = checkPoint ? checkPoint->Point() : nullptr;
    return point ? point->Position() : Engine::Vector3::Zero();
}

void CheckPointsController::Register(Engine::TypeBuilder<CheckPointsController> type)
{
    type.Field("CheckPoints", &CheckPointsController::CheckPoints);
}

static const Engine::TypeRegistration<CheckPoint> s_checkPoint{"Game::Gameplay::CheckPoints::CheckPoint"};
static const Engine::TypeRegistration<CheckPointsController> s_controller{"Game::Gameplay::CheckPoints::CheckPointsController"};

} // namespace Game::Gameplay::CheckPoints
