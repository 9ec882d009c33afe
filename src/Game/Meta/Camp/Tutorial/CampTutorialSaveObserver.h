#pragma once

#include <memory>

#include "Game/Meta/Camp/Tutorial/CampTutorialSaveLoader.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"
#include "Modules/SaveSystem/SaveLoadManager.h"

namespace Game::Meta {

class TutorialState;

// Writes the tutorial's record after every finished step and saves the game. The subscription
// lasts for the camp scene (the state lives no longer).
class CampTutorialSaveObserver : public virtual Modules::Gameplay::IGameStartListener,
                                 public virtual Modules::Gameplay::IGameFinishListener {
public:
    void OnStartGame() override;
    void OnFinishGame() override {}

private:
    void OnStepFinished(int step);

    // The game save manager (app key 22), whose repository takes the record.
    std::shared_ptr<Modules::SaveSystem::SaveLoadManager> _gameRepository;
    std::shared_ptr<CampTutorialSaveLoader> _campTutorialSaveLoader = std::make_shared<CampTutorialSaveLoader>();
    std::weak_ptr<TutorialState> _subscribed;
};

} // namespace Game::Meta
