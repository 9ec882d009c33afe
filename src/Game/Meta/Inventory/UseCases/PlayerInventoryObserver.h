#pragma once

#include <memory>

#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Meta {

// What the observers of the player's items share: the inventory and the player variable they
// read, taken from the context or given, and their inventory events from init to dispose.
class PlayerInventoryObserver : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    using PlayerVariable = Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;

    // The player inventory (key 2) and the player variable (key 1) of the context.
    void Init(Corvel::Contexts::IContext& context) override;
    // A given inventory; the player is written into the player variable.
    void Init(InventoryPtr inventory, const std::shared_ptr<Corvel::Entities::IEntity>& player);
    void Dispose(Corvel::Contexts::IContext& context) override;

protected:
    virtual void Subscribe(Inventory& inventory) = 0;
    virtual void Unsubscribe(Inventory& inventory) = 0;

    InventoryPtr _inventory;
    std::shared_ptr<PlayerVariable> _player;
};

} // namespace Game::Meta
