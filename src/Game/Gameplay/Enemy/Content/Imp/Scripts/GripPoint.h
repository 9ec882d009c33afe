#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Gameplay {

// A spot on a wall where one climbing enemy at a time can hang; reserved and released through
// GripUseCases. Data: "isFree", "point", "groundPoint".
class GripPoint : public Engine::Component {
public:
    bool IsFree() const noexcept { return _isFree; }
    // The holder, in its scene-entity form when it has one; held weakly.
    std::shared_ptr<Corvel::Entities::IEntity> Entity() const { return _entity.lock(); }

    void SetEnemy(Corvel::Entities::IEntity& entity);
    void ClearEnemy();

    // Where a gripping enemy hangs, and where one jumping down lands.
    Engine::Vector3 GetGripPoint() const;
    Engine::Vector3 GetGroundPosition() const;

    void SetPoints(const std::shared_ptr<Engine::Transform>& point, const std::shared_ptr<Engine::Transform>& groundPoint) {
        _point = point;
        _groundPoint = groundPoint;
    }

    static void Register(Engine::TypeBuilder<GripPoint> type) {
        type.Field("isFree", &GripPoint::_isFree).Field("point", &GripPoint::_point).Field("groundPoint", &GripPoint::_groundPoint);
    }

private:
    bool _isFree = true;
    std::weak_ptr<Engine::Transform> _point;
    std::weak_ptr<Engine::Transform> _groundPoint;
    std::weak_ptr<Corvel::Entities::IEntity> _entity;
};

} // namespace Game::Gameplay
