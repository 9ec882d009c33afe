/*
 * Declares the behaviour that turns input into the hero's aiming state, gun rotation and facing.
 * Init caches the entity's shared variables and transforms, and OnUpdate reads and writes them
 * each frame. The input manager and auto-aim registry are found lazily through the two private
 * getters, so the hero can exist before they do.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

// Declared outside the Game namespaces because the type is global; inside them this line would
// introduce a different class.
class AutoAimObjectsManager;

namespace Engine {
class Transform;
}
namespace Game::Core {
class PlayerInputManager;
}

namespace Game::Gameplay {

// Each frame: whether the hero aims, where the gun points (the nearest auto-aim target or the
// stick) and which way the model faces. Data: "returnRotationRate".
class AimRotationBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

    static void Register(Engine::TypeBuilder<AimRotationBehaviour> type);

private:
    std::shared_ptr<Core::PlayerInputManager> InputManager();
    std::shared_ptr<AutoAimObjectsManager> AutoAim();

    float _returnRotationRate = 0.04f;
    std::weak_ptr<Core::PlayerInputManager> _playerInputManager;
    std::weak_ptr<AutoAimObjectsManager> _autoAimObjectsManager;
    std::shared_ptr<Engine::Transform> _gunAim;
    std::shared_ptr<Engine::Transform> _visual;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _moveDirection;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::Vector3>> _rotateDirection;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isRightDirection;
    // May be null: OnUpdate then uses a rate of 0, and the aimed gun does not turn.
    std::shared_ptr<Corvel::Elements::IReactiveVariable<float>> _rotationRate;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<bool>> _isAiming;
    // Optional extra condition for aiming; when null, the input alone decides.
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canAim;
};

} // namespace Game::Gameplay
