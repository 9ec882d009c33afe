#pragma once

#include "Game/Meta/Inventory/Items/IItemComponent.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Game::Meta {

// Hero experience granted by feeding the item to a hero.
class ExpComponent : public virtual IItemComponent {
public:
    ExpComponent() = default;
    explicit ExpComponent(int exp) : _exp(exp) {}

    int Exp() const noexcept { return _exp; }
    void SetExp(int exp) noexcept { _exp = exp; }

    ItemComponentPtr Clone() const override;

    static void Register(Engine::TypeBuilder<ExpComponent> type);

private:
    int _exp = 0;
};

} // namespace Game::Meta
