/*
 * Declares the component that ties the shop screen to the game's start, finish and tick callbacks.
 * It refers to the bootstrapper and the screen only weakly, so it extends the lifetime of neither.
 */
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Data/TypeBuilderFwd.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Modules/Gameplay/IGameTickable.h"

namespace Game::Core {
class GameBootstrapper;
} // namespace Game::Core

namespace Game::Meta {

class ShopView;

// Runs the shop screen in the camp's game cycle: init at creation, then start, finish and
// ticks forwarded.
class ShopModule : public Engine::Component,
                   public virtual Modules::Gameplay::IGameStartListener,
                   public virtual Modules::Gameplay::IGameFinishListener,
                   public virtual Modules::Gameplay::IGameTickable {
public:
    void OnStartGame() override;
    void OnFinishGame() override;
    void Tick(float deltaTime) override;

    // Takes a shared pointer but stores a weak one: the caller or another owner must keep the
    // object alive, and each use has to lock it and allow for null.
    void SetGameBootstrapper(const std::shared_ptr<Core::GameBootstrapper>& bootstrapper) { _gameBootstrapper = bootstrapper; }
    void SetShopView(const std::shared_ptr<ShopView>& view) { _shopView = view; }

    // TypeBuilder is only forward-declared through TypeBuilderFwd.h, so the source that defines
    // this needs the full header.
    static void Register(Engine::TypeBuilder<ShopModule> type);

protected:
    void Awake() override;
    void Start() override;

private:
    std::weak_ptr<Core::GameBootstrapper> _gameBootstrapper;
    std::weak_ptr<ShopView> _shopView;
};

} // namespace Game::Meta
