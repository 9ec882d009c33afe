#pragma once

#include <memory>

#include "Game/Gameplay/Player/Weapon/ShootInfo.h"
#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Shots that configuration delivers on the body's shot event: recorded as the last shot, then
// taken through the body parts.
class ShootBodyActionBehaviour : public virtual Corvel::Entities::IEntityInit, public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& entity) override;
    void Dispose(Corvel::Entities::IEntity& entity) override;

private:
    void OnShoot(std::shared_ptr<ShootInfo> shootInfo);

    std::shared_ptr<Corvel::Elements::IReactiveVariable<std::shared_ptr<ShootInfo>>> _lastShoot;
    std::shared_ptr<Corvel::Elements::IEvent<std::shared_ptr<ShootInfo>>> _shootBodyAction;
};

} // namespace Game::Gameplay
