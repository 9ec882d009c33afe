#pragma once

#include <memory>

#include "Engine/Math/LayerMask.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Engine {
class Transform;
}
namespace Engine::Rendering {
class Camera;
}

namespace Game::Gameplay {

// Every frame, while the hero holds a weapon, sweeps along the gun for the aim target.
class AimTargetBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    std::weak_ptr<Engine::Rendering::Camera> _camera;
    std::shared_ptr<Engine::Transform> _aimPoint;
    std::shared_ptr<Corvel::Elements::IReactiveVariable<Engine::LayerMask>> _mask;
};

} // namespace Game::Gameplay
