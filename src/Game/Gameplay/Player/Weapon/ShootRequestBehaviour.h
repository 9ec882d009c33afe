/*
 * Gates shots between two events: a request comes in, the can-shoot expression is read at that
 * moment, and the shot event goes out only if it holds. Init fetches the three shared objects
 * before requests can be served, and Dispose takes the subscription back.
 */
#pragma once

#include <memory>

#include "Plugins/Corvel/Elements/Events/IEvent.h"
#include "Plugins/Corvel/Elements/Expressions/AndExpression.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityDispose.h"
#include "Plugins/Corvel/Entities/Behaviours/IEntityInit.h"

namespace Game::Gameplay {

// Turns the weapon's shoot request into its shot event while the weapon can shoot.
class ShootRequestBehaviour final : public virtual Corvel::Entities::IEntityInit,
                                    public virtual Corvel::Entities::IEntityDispose {
public:
    void Init(Corvel::Entities::IEntity& weapon) override;
    void Dispose(Corvel::Entities::IEntity& weapon) override;

private:
    void OnShootAction();

    std::shared_ptr<Corvel::Elements::IEvent<>> _shootEvent;
    std::shared_ptr<Corvel::Elements::IEvent<>> _shootAction;
    std::shared_ptr<Corvel::Elements::AndExpression<>> _canShoot;
};

} // namespace Game::Gameplay
