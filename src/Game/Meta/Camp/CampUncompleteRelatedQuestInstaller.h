#pragma once

#include "Engine/Data/TypeBuilder.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

// At every camp start: when the current sub-quest names related sub-quests, they go back to not
// started and the quest line restarts from the first location quest of the first of them; then
// the game is saved. Stops quietly when there is nothing to reset.
class CampUncompleteRelatedQuestInstaller : public virtual Modules::Gameplay::IGameStartListener {
public:
    void OnStartGame() override;

    static void Register(Engine::TypeBuilder<CampUncompleteRelatedQuestInstaller>) {}
};

} // namespace Game::Meta
