#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Extensions/Entity/Predicates/IEntityPredicate.h"

namespace Game::Gameplay {

// The point lies in the main camera's view; logs "Camera in point = {0}" with the answer.
// Data: "point".
class IsPointInCameraView_Predicate final : public virtual Corvel::Extensions::IEntityPredicate {
public:
    bool Invoke(Corvel::Entities::EntityPtr entity) const override;

    void SetPoint(std::weak_ptr<Engine::Transform> point) { _point = std::move(point); }

    static void Register(Engine::TypeBuilder<IsPointInCameraView_Predicate> type) {
        type.Field("point", &IsPointInCameraView_Predicate::_point);
    }

private:
    std::weak_ptr<Engine::Transform> _point;
};

} // namespace Game::Gameplay
