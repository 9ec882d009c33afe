#pragma once

#include "Game/Meta/Inventory/Items/IItemComponent.h"

namespace Engine {
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Game::Meta {

// A stack: Count units in an entry that holds at most MaxCount. On a prototype, Count is the
// number of units one add of it yields.
class StackableComponent : public virtual IItemComponent {
public:
    StackableComponent() = default;
    StackableComponent(int maxCount, int count) : _maxCount(maxCount), _count(count) {}

    int MaxCount() const noexcept { return _maxCount; }
    void SetMaxCount(int maxCount) noexcept { _maxCount = maxCount; }
    int Count() const noexcept { return _count; }
    void SetCount(int count) noexcept { _count = count; }
    bool IsFull() const noexcept { return _count >= _maxCount; }

    ItemComponentPtr Clone() const override;

    static void Register(Engine::TypeBuilder<StackableComponent> type);

private:
    int _maxCount = 0;
    int _count = 0;
};

} // namespace Game::Meta
