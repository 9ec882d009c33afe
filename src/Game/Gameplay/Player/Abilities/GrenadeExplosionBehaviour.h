#pragma once

#include <memory>

#include "Engine/Core/GameObject.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// The grenade's death request explodes it where it is (a body explosion with its damage, radius
// and mask), stops it, raises its death event and returns it to the pool.
class GrenadeExplosionBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnDestroy();

    std::shared_ptr<Engine::GameObject> _sceneObject;
    Corvel::Entities::IEntity* _entity = nullptr;
    std::shared_ptr<Corvel::Elements::IEvent<>> _destroyAction;
};

} // namespace Game::Gameplay
