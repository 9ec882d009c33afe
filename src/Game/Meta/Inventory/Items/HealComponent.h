#pragma once

#include <memory>

#include "Game/Meta/Inventory/Items/IDescriptionItemComponent.h"
#include "Game/Meta/Inventory/Items/IItemComponent.h"
#include "Plugins/Corvel/Elements/Variables/ReactiveVariable.h"

namespace Game::Meta {

// Hit points restored when the item is consumed in battle.
class HealComponent : public virtual IItemComponent, public virtual IDescriptionItemComponent {
public:
    HealComponent();
    explicit HealComponent(int value);

    const std::shared_ptr<Corvel::Elements::ReactiveVariable<int>>& Value() const noexcept { return _value; }

    // A new variable holding the current value.
    ItemComponentPtr Clone() const override;
    // "UI.HealHpItemDescription_Format" with the heal value.
    std::string GetDescription() const override;

    static void Register(Engine::TypeBuilder<HealComponent> type);

private:
    std::shared_ptr<Corvel::Elements::ReactiveVariable<int>> _value;
};

} // namespace Game::Meta
