/*
 * Ties an interactive zone to a quest task and to the player's inventory. The zone calls come in
 * through the overrides, the item, its needed count and the last counted amount sit in one data
 * struct, and the outcome goes out through two scene events and one task action. The view is
 * optional state held weakly, whereas the inventory is shared.
 */
#pragma once

#include <memory>

#include "Engine/Core/Delegate.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Engine/UI/UIEvent.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ByItemActivatorView.h"
#include "Game/Gameplay/InteractiveObjects/Activators/ItemToActivateData.h"
#include "Game/Gameplay/InteractiveObjects/IInteractiveZone.h"
#include "Game/Meta/Inventory/Inventory.h"
#include "Game/Meta/Quests/ITaskCompleter.h"

// A zone that asks for items from the player's inventory: entering counts them for the view; its
// button activates it when there are enough (taking them, unless told to keep them) and completes
// its task, or raises the not-enough event.
class ByItemActivator : public IInteractiveZone, public virtual Game::Meta::ITaskCompleter {
public:
    void Initialize() override;
    void InteractiveZone_OnEnter() override;
    // Leaving does nothing here, so the count and the flag from the last check stay as they were.
    void InteractiveZone_OnExit() override {}

    void CheckItems();
    void TryToActivate();
    void Activate();
    // Only raises the event; neither the flags nor the items change.
    void CantActivate() { _onInactive.Invoke(); }
    void RemoveItems();

    bool IsComplete() const override { return _isTaskComplected; }
    // Holds a single action: a second call replaces the first.
    void SetOnCompleteTaskAction(Engine::Action<> action) override { _onCompleteTask = std::move(action); }
    std::shared_ptr<Engine::GameObject> GetSceneObject() override { return GameObject(); }

    bool CanActivate() const noexcept { return _canActivate; }
    const ItemToActivateData& ItemsToActivate() const noexcept { return _itemsToActivate; }
    void SetItemsToActivate(ItemToActivateData data) { _itemsToActivate = std::move(data); }
    void SetRemovePlayerItems(bool remove) { _removePlayerItems = remove; }
    void SetView(const std::shared_ptr<ByItemActivatorView>& view) { _view = view; }
    Engine::UI::UIEvent<>& OnInactive() noexcept { return _onInactive; }
    Engine::UI::UIEvent<>& OnActivate() noexcept { return _onActivate; }

    static void Register(Engine::TypeBuilder<ByItemActivator> type);

private:
    void UpdateView();

    std::weak_ptr<ByItemActivatorView> _view;
    // Items are taken unless the scene data or the setter turns this off.
    bool _removePlayerItems = true;
    ItemToActivateData _itemsToActivate;
    Engine::UI::UIEvent<> _onInactive;
    Engine::UI::UIEvent<> _onActivate;
    Engine::Action<> _onCompleteTask;
    bool _isTaskComplected = false;
    bool _canActivate = false;
    std::shared_ptr<Game::Meta::Inventory> _playerInventory;
};
