/*
 * Passes the game-start call on to the quest controller set in its data, and does nothing when
 * that controller is absent or already destroyed.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Quests/GlobalQuestController.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

// Starts the quests with the game.
class QuestStartListener : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;

    void SetQuestController(const std::shared_ptr<GlobalQuestController>& controller) { _questController = controller; }

    static void Register(Engine::TypeBuilder<QuestStartListener> type) {
        type.Field("questController", &QuestStartListener::_questController);
    }

private:
    // Weak, so the listener does not extend the controller's life.
    std::weak_ptr<GlobalQuestController> _questController;
};

} // namespace Game::Meta
