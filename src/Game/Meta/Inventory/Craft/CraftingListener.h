/*
 * Forwards the start and the finish of the game to the workshop, which does the actual work; the
 * listener adds no state or order of its own.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Inventory/Craft/CraftingBuilding.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

// Puts the workshop on the game cycle.
class CraftingListener : public virtual Modules::Gameplay::IGameStartListener, public virtual Modules::Gameplay::IGameFinishListener {
public:
    void OnStartGame() override {
        if (auto building = _craftingBuilding.lock()) building->OnStartGame();
    }
    void OnFinishGame() override {
        if (auto building = _craftingBuilding.lock()) building->OnFinishGame();
    }

    void SetCraftingBuilding(const std::shared_ptr<CraftingBuilding>& building) { _craftingBuilding = building; }

    static void Register(Engine::TypeBuilder<CraftingListener> type) {
        type.Field("craftingBuilding", &CraftingListener::_craftingBuilding);
    }

private:
    // Held weakly, so the listener does not keep the workshop alive; once it is gone, both calls
    // do nothing.
    std::weak_ptr<CraftingBuilding> _craftingBuilding;
};

} // namespace Game::Meta
