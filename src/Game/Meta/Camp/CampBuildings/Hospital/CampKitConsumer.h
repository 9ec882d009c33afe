#pragma once

#include <memory>

#include "Game/Meta/Inventory/Inventory.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

class KitViewPresenter;

// Turns a med kit consumed from the camp storage into healing of the hero selected on the
// infirmary screen, whoever consumed it.
class CampKitConsumer : public virtual Modules::Gameplay::IGameStartListener,
                        public virtual Modules::Gameplay::IGameFinishListener {
public:
    CampKitConsumer(InventoryPtr storage, const KitViewPresenter* presenter)
        : _storage(std::move(storage)), _kitViewPresenter(presenter) {}

    void OnStartGame() override;
    void OnFinishGame() override;

private:
    void OnItemConsumed(InventoryItemPtr item);

    InventoryPtr _storage;
    // The presenter owns this consumer and stops it before it goes.
    const KitViewPresenter* _kitViewPresenter;
};

} // namespace Game::Meta
