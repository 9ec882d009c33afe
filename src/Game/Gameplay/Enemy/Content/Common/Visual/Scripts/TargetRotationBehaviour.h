#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine {
class Transform;
}

namespace Game::Gameplay {

// Every update, while CanRotate holds and there is a target: a moving enemy faces where it goes
// (LateralVelocity), a standing one faces its target.
class TargetRotationBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                      public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<TargetRotationBehaviour>) {}

private:
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canRotate;
    std::shared_ptr<Engine::Transform> _visual;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _target;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _lateralVelocity;
};

} // namespace Game::Gameplay
