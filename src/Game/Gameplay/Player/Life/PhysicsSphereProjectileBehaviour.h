#pragma once

#include <memory>

#include "Engine/Core/Transform.h"
#include "Engine/Math/LayerMask.h"
#include "Engine/Math/Vector3.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityEnable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityUpdate.h"

namespace Game::Gameplay {

// A fast projectile moved by physics checks the segment it travelled since the last update: on
// the first hit on its movement surface it hurts a player on that collider, stops at the hit point
// and ends itself. Armed at init and on every enable.
class PhysicsSphereProjectileBehaviour : public virtual Corvel::Entities::IEntityInit,
                                         public virtual Corvel::Entities::IEntityEnable,
                                         public virtual Corvel::Entities::IEntityUpdate {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Enable(Corvel::Entities::IEntity& entity) override;
    void OnUpdate(Corvel::Entities::IEntity& entity, float deltaTime) override;

private:
    Engine::LayerMask _layerMask;
    Engine::Vector3 _lastPosition;
    std::shared_ptr<Engine::Transform> _source;
    bool _isEnable = false;
};

} // namespace Game::Gameplay
