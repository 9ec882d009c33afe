/*
 * Declares a listener for game start and finish that holds the GlobalQuestManager and has separate
 * handlers for a location quest's start and its completion.
 */
#pragma once

#include <memory>

#include "Engine/Data/TypeBuilder.h"
#include "Game/Meta/Quests/GlobalQuestManager.h"
#include "Modules/Gameplay/IGameFinishListener.h"
#include "Modules/Gameplay/IGameStartListener.h"

namespace Game::Meta {

class LocationQuest;

// In the camp, every location-quest start and completion saves the whole game.
class CampLocationQuestSaveObserver : public virtual Modules::Gameplay::IGameStartListener,
                                      public virtual Modules::Gameplay::IGameFinishListener {
public:
    ~CampLocationQuestSaveObserver() override;

    void OnStartGame() override;
    void OnFinishGame() override;

    // The empty body adds no fields to the type's description.
    static void Register(Engine::TypeBuilder<CampLocationQuestSaveObserver>) {}

private:
    void OnLocationQuestCompleted(std::shared_ptr<LocationQuest> quest);
    void OnLocationQuestStarted(std::shared_ptr<LocationQuest> quest);
    void Unsubscribe();

    // Shared ownership: the manager object lives at least as long as this pointer refers to it.
    std::shared_ptr<GlobalQuestManager> _globalQuestManager;
};

} // namespace Game::Meta
