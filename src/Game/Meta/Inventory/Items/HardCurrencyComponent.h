#pragma once

#include "Game/Meta/Inventory/Items/IItemComponent.h"

namespace Game::Meta {

// Marks an item that becomes wallet money when the camp takes the player inventory in.
class HardCurrencyComponent : public virtual IItemComponent {
public:
    ItemComponentPtr Clone() const override;
};

} // namespace Game::Meta
