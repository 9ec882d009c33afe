#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/Gameplay/Enemy/Content/Manticore/Scripts/PlayerTriggerSensor.h"

namespace Game::Gameplay {

// A point of the arena with the trigger area around it. Data: "Point", "Sensor".
struct PlayerTriggerPoint {
    std::weak_ptr<Engine::Transform> Point;
    std::weak_ptr<PlayerTriggerSensor> Sensor;

    static void Register(Engine::TypeBuilder<PlayerTriggerPoint> type) {
        type.Field("Point", &PlayerTriggerPoint::Point).Field("Sensor", &PlayerTriggerPoint::Sensor);
    }
};

// The boss arena's centre, jump points and trigger areas. Data: "centerPoint", "points",
// "triggerPoints".
class BossPointsService final : public Engine::Component {
public:
    std::shared_ptr<Engine::Transform> CenterPoint() const { return _centerPoint.lock(); }
    // The point of the first trigger area, in list order, that holds the player.
    bool CheckTriggerPoint(std::shared_ptr<Engine::Transform>& point) const;
    // That point when the player stands in a trigger area, else a random jump point (null without any).
    std::shared_ptr<Engine::Transform> GetRandomPoint() const;
    // The first service of the loaded scenes, or null.
    static std::shared_ptr<BossPointsService> FindFirst();

    void SetPoints(std::weak_ptr<Engine::Transform> centre, std::vector<std::weak_ptr<Engine::Transform>> points,
                   std::vector<PlayerTriggerPoint> triggerPoints) {
        _centerPoint = std::move(centre);
        _points = std::move(points);
        _triggerPoints = std::move(triggerPoints);
    }

    static void Register(Engine::TypeBuilder<BossPointsService> type) {
        type.Field("centerPoint", &BossPointsService::_centerPoint)
            .Field("points", &BossPointsService::_points)
            .Field("triggerPoints", &BossPointsService::_triggerPoints);
    }

private:
    std::weak_ptr<Engine::Transform> _centerPoint;
    std::vector<std::weak_ptr<Engine::Transform>> _points;
    std::vector<PlayerTriggerPoint> _triggerPoints;
};

} // namespace Game::Gameplay
