#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/SceneInventory/SceneInventory.h"
#include "Game/Meta/Tutorials/StartTutorialTip.h"

namespace Game::Meta {

// Finishes its tips when items move in one of its scene inventories after one of the tips was shown.
class TutorialCheckInventories : public Engine::Component {
public:
    void SetTargets(std::vector<std::weak_ptr<StartTutorialTip>> tips, std::vector<std::weak_ptr<SceneInventory>> inventories) {
        _tutorialTips = std::move(tips);
        _sceneInventories = std::move(inventories);
    }

    static void Register(Engine::TypeBuilder<TutorialCheckInventories> type);

protected:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnCountChanged(int count);
    void Unsubscribe();

    std::vector<std::weak_ptr<StartTutorialTip>> _tutorialTips;
    std::vector<std::weak_ptr<SceneInventory>> _sceneInventories;
    // The inventories themselves: a scene inventory may swap its inventory later.
    std::vector<std::weak_ptr<Inventory>> _subscribed;
};

} // namespace Game::Meta
