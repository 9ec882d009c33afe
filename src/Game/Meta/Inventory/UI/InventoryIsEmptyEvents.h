#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"

namespace Game::Meta {

// Scene events for a lootable object turning empty or not: once two frames after start, then
// on every change of its entry count.
class InventoryIsEmptyEvents : public Engine::Component {
public:
    ~InventoryIsEmptyEvents() override;

    Engine::UI::UIEvent<>& IsEmptyEvent() noexcept { return _isEmpty_Event; }
    Engine::UI::UIEvent<>& IsNotEmptyEvent() noexcept { return _isNotEmpty_Event; }
    void SetSceneInventory(const std::shared_ptr<SceneInventory>& sceneInventory) { _sceneInventory = sceneInventory; }

    void SetIsEmpty(bool isEmpty);

    static void Register(Engine::TypeBuilder<InventoryIsEmptyEvents> type);

protected:
    void Start() override;

private:
    Engine::Routine WatchInventory();
    void OnCountChanged(int count);

    std::weak_ptr<SceneInventory> _sceneInventory;
    Engine::UI::UIEvent<> _isEmpty_Event;
    Engine::UI::UIEvent<> _isNotEmpty_Event;
    InventoryPtr _inventory;
};

} // namespace Game::Meta
