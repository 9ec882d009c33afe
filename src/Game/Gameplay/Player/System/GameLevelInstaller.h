#pragma once

#include <memory>

#include "Engine/Data/TypeBuilderFwd.h"
#include "Game/Gameplay/Player/System/IInputHandler.h"
#include "Game/Gameplay/Player/Input/PlayerWeaponInputController.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Core {

// The level's player input: the input handler (set, replacing one held) and the weapon input
// controller, both also systems, the handler first.
class GameLevelInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void SetPlayerInputHandler(std::shared_ptr<IInputHandler> handler) { _playerInputHandler = std::move(handler); }
    void SetPlayerWeaponInputController(std::shared_ptr<PlayerWeaponInputController> controller) {
        _playerWeaponInputController = std::move(controller);
    }

    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<GameLevelInstaller> type);

private:
    std::shared_ptr<IInputHandler> _playerInputHandler;
    std::shared_ptr<PlayerWeaponInputController> _playerWeaponInputController;
};

} // namespace Game::Core
