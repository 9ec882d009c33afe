/*
 * Turns an enemy by replacing the local scale of its visual transform, not by rotating it. Init
 * caches the condition, the target variable and the transform; OnUpdate reads the target's value
 * afresh each time, so a change of target needs no subscription.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Engine {
class Transform;
}

namespace Game::Gameplay {

// Every update, while CanRotate holds, turns the visual towards the target's side.
class EnemyRotationBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                     public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<EnemyRotationBehaviour>) {}

private:
    // Invoked on each update; a missing expression counts as false, so the visual then keeps its
    // scale.
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canRotate;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>> _target;
    std::shared_ptr<Engine::Transform> _visual;
};

} // namespace Game::Gameplay
