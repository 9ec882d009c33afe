#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Core/Signal.h"

namespace Game::Meta {

class ItemCard;

// An inventory view: a list of item cards whose clicks it re-raises.
class InventoryView : public virtual Engine::Object {
public:
    using CardPtr = std::shared_ptr<ItemCard>;

    Engine::Signal<CardPtr> OnItemViewClicked;

    void OnViewClicked(CardPtr card) { OnItemViewClicked.Invoke(std::move(card)); }
};

} // namespace Game::Meta
