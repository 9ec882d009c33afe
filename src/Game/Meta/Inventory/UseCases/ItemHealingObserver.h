#pragma once

#include <memory>

#include "Game/Meta/Inventory/Inventory.h"
#include "Plugins/Corvel/Context/Systems/IDisposeSystem.h"
#include "Plugins/Corvel/Context/Systems/IInitSystem.h"
#include "Plugins/Corvel/Elements/Variables/IReactiveVariable.h"
#include "Plugins/Corvel/Entities/Entity/IEntity.h"

namespace Game::Meta {

// A consumed item with a HealComponent adds its value to the player's hit points, never past
// the player's maximum hit points.
class ItemHealingObserver : public virtual Corvel::Contexts::IInitSystem, public virtual Corvel::Contexts::IDisposeSystem {
public:
    using PlayerVariable = Corvel::Elements::IReactiveVariable<std::shared_ptr<Corvel::Entities::IEntity>>;

    void Init(Corvel::Contexts::IContext& context) override;
    void Init(InventoryPtr inventory, const std::shared_ptr<Corvel::Entities::IEntity>& player);
    void Dispose(Corvel::Contexts::IContext& context) override;

private:
    void Subscribe();
    void OnItemConsumed(InventoryItemPtr item);

    InventoryPtr _inventory;
    std::shared_ptr<PlayerVariable> _player;
};

} // namespace Game::Meta
