#pragma once

#include "Game/Meta/Inventory/Items/IDescriptionItemComponent.h"
#include "Game/Meta/Inventory/Items/IItemComponent.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Game::Meta {

// A med kit: restores a share of a hero's maximum health out of battle.
class ItemKitComponent : public virtual IItemComponent, public virtual IDescriptionItemComponent {
public:
    ItemKitComponent() = default;
    explicit ItemKitComponent(float healPercent) : _healPercent(healPercent) {}

    float HealPercent() const noexcept { return _healPercent; }
    void SetHealPercent(float healPercent) noexcept { _healPercent = healPercent; }

    ItemComponentPtr Clone() const override;
    // "UI.HealHpItemDescription_Format" with the stored fraction (0.2, not 20).
    std::string GetDescription() const override;

    static void Register(Engine::TypeBuilder<ItemKitComponent> type);

private:
    float _healPercent = 0.2f;
};

} // namespace Game::Meta
