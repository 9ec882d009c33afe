#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Plugins/Corvel/Context/Installers/IContextInstaller.h"

namespace Game::Meta {

// Appends the records every gameplay scene saves to the game save manager of the app context
// (app key 22), in game.save's fixed order. Listed among a gameplay context's installers; the
// scene's bootstrapper empties the list again when the scene goes. Without an app context
// nothing is added.
class GameSaveInstaller : public virtual Corvel::Contexts::IContextInstaller {
public:
    void Install(Corvel::Contexts::IContext& context) override;

    static void Register(Engine::TypeBuilder<GameSaveInstaller>) {}
};

} // namespace Game::Meta
