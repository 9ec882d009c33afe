#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/Inventory.h"

namespace Game::Meta {

class PostCombatInventoryObserver;
class PostCombatView;
class WorldMapPointConfig;

// The mission-result service (game key 49): records the mission's gains between its start and its
// end into an inventory of its own, and shows the mission-complete screen over the player
// inventory.
class PostCombatSystem : public Engine::Component {
public:
    // Resolves the player inventory and starts recording its gains.
    virtual void OnStartGame();
    // Stops recording; a mission never started is started first.
    virtual void OnFinishGame();
    // The screen for the mission's location with the items carried, the blur behind it; the
    // camp dialogs that were deactivated are dropped (which saves).
    virtual void ShowCompleteView();
    void HideCompletedView();

    bool IsObserving() const noexcept { return _isObserving; }
    const InventoryPtr& PostCombatInventory() const noexcept { return _postCombatInventory; }

    void Wire(std::shared_ptr<WorldMapPointConfig> config, const std::shared_ptr<PostCombatView>& view) {
        _worldMapPointConfig = std::move(config);
        _postCombatView = view;
    }

    static void Register(Engine::TypeBuilder<PostCombatSystem> type);

private:
    std::shared_ptr<WorldMapPointConfig> _worldMapPointConfig;
    std::weak_ptr<PostCombatView> _postCombatView;
    InventoryPtr _postCombatInventory = std::make_shared<Inventory>(true);
    InventoryPtr _playerInventory;
    std::shared_ptr<PostCombatInventoryObserver> _postCombatInventoryObserver;
    bool _isObserving = false;
};

} // namespace Game::Meta
