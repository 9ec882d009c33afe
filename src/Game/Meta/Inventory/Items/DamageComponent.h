#pragma once

#include <memory>

#include "Game/Meta/Inventory/Items/IItemComponent.h"
#include "Plugins/Corvel/Elements/ReactiveStats/ReactiveStatActionType.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Meta {

// Raises the current weapon's damage while the item is in the player inventory.
class DamageComponent : public virtual IItemComponent {
public:
    DamageComponent();
    DamageComponent(ReactiveStatActionType statActionType, float value);

    ReactiveStatActionType StatActionType() const noexcept { return _statActionType; }
    const std::shared_ptr<Corvel::Elements::ReactiveVariable<float>>& Value() const noexcept { return _value; }

    // Same action type, a new variable holding the current value.
    ItemComponentPtr Clone() const override;

    static void Register(Engine::TypeBuilder<DamageComponent> type);

private:
    ReactiveStatActionType _statActionType = ReactiveStatActionType::Sum;
    std::shared_ptr<Corvel::Elements::ReactiveVariable<float>> _value;
};

} // namespace Game::Meta
