#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/DialogSystem/CampDialogsController.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

// Saves the game after every deactivated camp dialog, from game start to game finish.
class CampDeactivatedDialogSaver : public virtual Modules::Gameplay::IGameStartListener,
                                   public virtual Modules::Gameplay::IGameFinishListener {
public:
    ~CampDeactivatedDialogSaver() override;

    // Takes the camp dialogs (game key 34) from the gameplay context and listens to them.
    void OnStartGame() override;
    void OnFinishGame() override;

    static void Register(Engine::TypeBuilder<CampDeactivatedDialogSaver>) {}

private:
    void OnDialogDeactivated();

    std::shared_ptr<CampDialogsController> _campDialogsController;
};

} // namespace Game::Meta
