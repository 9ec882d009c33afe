#pragma once

#include <memory>
#include <string_view>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Meta/Inventory/UI/PlayerInventoryViewPresenter.h"
#include "Game/_Dev/CheckPoints/CheckPointsController.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Gameplay {

// Starts and finishes the scene's meta services in a fixed order, each guarded on its own: a
// missing or failing one is logged under its field name and the next still runs. A member that
// has no start (or finish) role counts as missing.
class GameListenerInstallers : public virtual Modules::Gameplay::IGameStartListener,
                               public virtual Modules::Gameplay::IGameFinishListener {
public:
    using ListenerPtr = std::shared_ptr<Modules::Gameplay::IGameListener>;

    void SetCheckPointsController(const std::shared_ptr<CheckPoints::CheckPointsController>& controller) {
        _checkPointsController = controller;
    }
    void SetPlayerInventoryViewPresenter(std::shared_ptr<Meta::PlayerInventoryViewPresenter> presenter) {
        _playerInventoryViewPresenter = std::move(presenter);
    }
    void SetHeroUpgradeListener(ListenerPtr listener) { _heroUpgradeListener = std::move(listener); }
    void SetGunDetailsApplier(ListenerPtr applier) { _gunDetailsApplier = std::move(applier); }
    void SetSquadHeroListener(ListenerPtr listener) { _squadHeroListener = std::move(listener); }

    void OnStartGame() override;
    void OnFinishGame() override;

    static void Register(Engine::TypeBuilder<GameListenerInstallers> type);

private:
    static void Start(const Engine::ObjectPtr& member, std::string_view name);
    static void Finish(const Engine::ObjectPtr& member, std::string_view name);

    std::weak_ptr<CheckPoints::CheckPointsController> _checkPointsController;
    std::shared_ptr<Meta::PlayerInventoryViewPresenter> _playerInventoryViewPresenter;
    ListenerPtr _heroUpgradeListener;
    ListenerPtr _gunDetailsApplier;
    ListenerPtr _squadHeroListener;
};

} // namespace Game::Gameplay
