#pragma once

#include <memory>

#include "Engine/Core/Subscription.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Returns the entity's scene object to the object pool at once on its death request.
class PoolDestroyActionBehaviour : public virtual Corvel::Entities::IEntityInit {
public:
    void Init(Corvel::Entities::IEntity& entity) override;

private:
    void OnDestroy();

    std::shared_ptr<Corvel::Elements::IEvent<>> _destroyAction;
    Corvel::Entities::IEntity* _entity = nullptr;
    Engine::Subscription _onDestroy;
};

} // namespace Game::Gameplay
