#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"

namespace Game::Gameplay::CheckPoints {

// A level's check point: where the squad is placed when the level resumes there.
class CheckPoint : public Engine::Component {
public:
    std::shared_ptr<Engine::Transform> Point() const { return _point.lock(); }
    void SetPoint(const std::shared_ptr<Engine::Transform>& point) { _point = point; }

    static void Register(Engine::TypeBuilder<CheckPoint> type) { type.Field("point", &CheckPoint::_point); }

private:
    std::weak_ptr<Engine::Transform> _point;
};

} // namespace Game::Gameplay::CheckPoints
